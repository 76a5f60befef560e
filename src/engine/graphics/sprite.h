#pragma once

#include "engine/graphics/texture.h"
#include "engine/maths/maths.h"

namespace brinvale {

/// A named picture for the interface or the world.
struct Sprite {
    std::string name;
    TexturePtr texture;

    Vector2 Size() const { return {texture->width, texture->height}; }
};

using SpritePtr = std::shared_ptr<const Sprite>;

/// Empty when there is no texture.
inline SpritePtr MakeSprite(std::string name, TexturePtr texture) {
    if (!texture) return nullptr;
    return std::make_shared<const Sprite>(Sprite{std::move(name), std::move(texture)});
}

}  // namespace brinvale
