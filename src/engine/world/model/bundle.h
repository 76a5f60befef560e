#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/texture.h"
#include "engine/world/model/content_error.h"
#include "engine/world/model/model.h"

namespace brinvale {

/// Downloaded content: a zip archive of models (.glb) and pictures (.png).
/// An entry goes by its file name without the extension, ignoring case.
class Bundle {
public:
    /// Unpacks and checks every entry. Throws ContentError when any is damaged or hostile.
    explicit Bundle(std::string_view zip);

    /// As they are spelled in the archive, in its order.
    const std::vector<std::string>& EntryNames() const { return entryNames; }
    /// The models' names: any of them can be loaded as a scene.
    const std::vector<std::string>& SceneNames() const { return sceneNames; }

    /// Null when there is no such entry. What is returned outlives the bundle.
    ModelPtr FindModel(std::string_view name) const;
    TexturePtr FindTexture(std::string_view name) const;

private:
    struct Entry {
        ModelPtr model;
        TexturePtr texture;
    };

    Entry Find(std::string_view name) const;

    std::vector<std::string> entryNames;
    std::vector<std::string> sceneNames;
    std::map<std::string, Entry> entries;
};

}  // namespace brinvale
