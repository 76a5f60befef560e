#include "engine/core/resources.h"

#include "engine/core/log.h"
#include "engine/device/content.h"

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

std::optional<std::string> Resources::Read(std::string_view name) const {
    return files.Read(name);
}

}  // namespace brinvale
