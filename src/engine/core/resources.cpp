#include "engine/core/resources.h"

#include "engine/core/log.h"
#include "engine/device/content.h"
#include "engine/world/model/content_error.h"
#include "engine/world/model/model.h"
#include "engine/world/model/model_data.h"

namespace brinvale {

namespace {

const Model& Bare() {
    static const Model bare("missing", ModelData{});
    return bare;
}

}  // namespace

// Folds ASCII letters only and leaves other bytes alone, whatever the locale.
std::string NameKey(std::string_view name) {
    std::string key(name);
    for (char& letter : key) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return key;
}

SpritePtr Resources::FindSprite(std::string_view name) {
    std::string key = NameKey(name);
    if (const auto known = sprites.find(key); known != sprites.end()) return known->second;

    std::optional<std::string> png = files.Read(name);
    SpritePtr sprite =
        png ? MakeSprite(std::string(name), Texture::FromPng(std::move(*png))) : nullptr;
    // Only successes are kept, so a missing picture is looked for again at each request.
    if (sprite) sprites.emplace(std::move(key), sprite);
    return sprite;
}

SpritePtr Resources::GetSprite(std::string_view name) {
    SpritePtr sprite = FindSprite(name);
    if (!sprite) LogError("Missing resource: {}", name);
    return sprite;
}

ModelPtr Resources::Parse(std::string_view name) const {
    const std::optional<std::string> glb = files.Read(name);
    if (!glb) return nullptr;
    try {
        // Without a slash rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
        return std::make_shared<Model>(std::string(name.substr(name.rfind('/') + 1)), *glb);
    } catch (const ContentError& error) {
        LogError("Unreadable model {}: {}", name, error.what());
        return nullptr;
    }
}

ModelPtr Resources::FindModel(std::string_view name) {
    std::string key = NameKey(name);
    if (const auto known = models.find(key); known != models.end()) return known->second;
    ModelPtr model = Parse(name);
    if (model) models.emplace(std::move(key), model);
    return model;
}

const Model& Resources::GetModel(std::string_view name) {
    // The reference outlives this local pointer because the map holds another.
    if (const ModelPtr model = FindModel(name)) return *model;
    LogError("Missing resource: {}", name);
    return Bare();
}

ModelPtr Resources::ReadModel(std::string_view name) const {
    if (ModelPtr model = Parse(name)) return model;
    LogError("Missing resource: {}", name);
    // Points at the static model but owns nothing: the pointer is not null, and dropping it frees
    // nothing.
    return {ModelPtr{}, &Bare()};
}

std::optional<std::string> Resources::Read(std::string_view name) const {
    return files.Read(name);
}

}  // namespace brinvale
