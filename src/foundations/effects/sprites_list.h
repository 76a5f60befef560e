/*
 * Finds a sprite by name and can step onward from it, wrapping from the last to the first.
 */
#pragma once

#include <string_view>
#include <vector>

#include "engine/graphics/sprite.h"

namespace brinvale {

/// Sprites in a ring. An unknown name gives no sprite.
struct SpritesList {
    SpritePtr GetSprite(std::string_view name) const { return StepsFrom(name, 0); }
    SpritePtr GetNextSpriteFrom(std::string_view name) const { return StepsFrom(name, 1); }

    std::vector<SpritePtr> sprites;

private:
    SpritePtr StepsFrom(std::string_view name, size_t steps) const {
        for (size_t i = 0; i < sprites.size(); ++i) {
            // Empty entries never match, and the first of two equal names wins. With three
            // sprites, one step from index 2 gives (2 + 1) % 3 = 0.
            if (sprites[i] && sprites[i]->name == name)
                return sprites[(i + steps) % sprites.size()];
        }
        return nullptr;
    }
};

}  // namespace brinvale
