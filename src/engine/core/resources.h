#pragma once

#include "engine/graphics/sprite.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace brinvale {

class ContentFiles;
class Model;

/// Resource and scene names ignore case; this is the form in which they are compared.
std::string NameKey(std::string_view name);

/// The built-in content by name, each thing read once.
class Resources {
public:
    explicit Resources(const ContentFiles& files) : files(files) {}

    /// Empty when there is no such picture.
    SpritePtr FindSprite(std::string_view name);
    /// For a picture that must exist: its absence is logged as an error.
    SpritePtr GetSprite(std::string_view name);
    /// Empty when there is no such model. A damaged one is logged as an error.
    std::shared_ptr<const Model> FindModel(std::string_view name);
    /// For a model that must exist: its absence is logged as an error, and it is a bare object.
    const Model& GetModel(std::string_view name);
    /// The same, but read afresh and not kept: for the large models of a scene, which then go with
    /// it.
    std::shared_ptr<const Model> ReadModel(std::string_view name) const;
    std::optional<std::string> Read(std::string_view name) const;

private:
    /// Null when it is missing or damaged; the damage is logged.
    std::shared_ptr<const Model> Parse(std::string_view name) const;

    const ContentFiles& files;
    std::unordered_map<std::string, SpritePtr> sprites;
    std::unordered_map<std::string, std::shared_ptr<const Model>> models;
};

}  // namespace brinvale
