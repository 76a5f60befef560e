#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/content.h"
#include "engine/graphics/texture.h"
#include "engine/world/model/content_error.h"
#include "engine/world/model/model.h"

namespace brinvale {

/// Downloaded content: a zip archive of models (.glb) and pictures (.png).
/// An entry goes by its file name without the extension, ignoring case. Only the archive is kept,
/// and dropped between reads, so that a cached file's pages need not stay in memory: an entry is
/// unpacked again when it is first asked for, since most of a location's content is never shown in
/// a run.
class Bundle {
public:
    /// Unpacks and checks every entry. Throws ContentError when any is damaged or hostile.
    explicit Bundle(CachedBytesPtr zip);
    explicit Bundle(std::string_view zip);

    /// As they are spelled in the archive, in its order.
    const std::vector<std::string>& EntryNames() const { return entryNames; }
    /// The models' names: any of them can be loaded as a scene.
    const std::vector<std::string>& SceneNames() const { return sceneNames; }

    /// Null when there is no such entry. What is returned outlives the bundle.
    ModelPtr FindModel(std::string_view name) const;
    TexturePtr FindTexture(std::string_view name) const;
    /// As FindModel, but unpacked afresh and not kept: for a location's scene, the largest entry,
    /// which is then freed with the scene built from it.
    ModelPtr UnpackModel(std::string_view name) const;

private:
    /// Where a model or a picture stands in the archive, and what it became once asked for.
    template <class Content>
    struct Unpacked {
        std::optional<std::uint64_t> index;
        std::string name;
        std::shared_ptr<Content> content;
    };
    struct Entry {
        Unpacked<Model> model;
        Unpacked<Texture> texture;
    };

    /// Makes the content when it is first asked for, and keeps it if told to.
    template <class Content, class Read>
    std::shared_ptr<Content> Take(std::string_view name, Unpacked<Content> Entry::*kind, Read read,
                                  bool keep = true) const;

    CachedBytesPtr zip;
    std::vector<std::string> entryNames;
    std::vector<std::string> sceneNames;
    mutable std::map<std::string, Entry> entries;
};

}  // namespace brinvale
