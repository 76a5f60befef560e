#include "engine/core/resources.h"

#include "engine/core/log.h"
#include "engine/device/content.h"
#include "engine/world/model/content_error.h"
#include "engine/world/model/model.h"
#include "engine/world/model/model_data.h"

namespace brinvale {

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
    if (sprite) sprites.emplace(std::move(key), sprite);
    return sprite;
}

SpritePtr Resources::GetSprite(std::string_view name) {
    SpritePtr sprite = FindSprite(name);
    if (!sprite) LogError("Missing resource: {}", name);
    return sprite;
}

ModelPtr Resources::FindModel(std::string_view name) {
    std::string key = NameKey(name);
    if (const auto known = models.find(key); known != models.end()) return known->second;

    const std::optional<std::string> glb = files.Read(name);
    if (!glb) return nullptr;
    try {
        const std::string lastPart(name.substr(name.rfind('/') + 1));
        return models[std::move(key)] = std::make_shared<Model>(lastPart, *glb);
    } catch (const ContentError& error) {
        LogError("Unreadable model {}: {}", name, error.what());
        return nullptr;
    }
}

const Model& Resources::GetModel(std::string_view name) {
    if (const ModelPtr model = FindModel(name)) return *model;
    LogError("Missing resource: {}", name);
    static const Model bare("missing", ModelData{});
    return bare;
}

std::optional<std::string> Resources::Read(std::string_view name) const {
    return files.Read(name);
}

}  // namespace brinvale
