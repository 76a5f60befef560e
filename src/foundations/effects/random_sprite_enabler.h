#pragma once

#include "engine/world/sprite_renderer.h"
#include "foundations/effects/random_interval.h"

namespace brinvale {

/// Switches a sprite on or off every 5 to 10 seconds, like the light in a window.
class RandomSpriteEnabler : public RandomInterval {
public:
    explicit RandomSpriteEnabler(SpriteRenderer& sprite, bool activated = true)
        : RandomInterval(5, 10), sprite(sprite) {
        sprite.SetEnabled(activated);
    }

private:
    void OnInterval() override { sprite.SetEnabled(!sprite.IsEnabled()); }

    SpriteRenderer& sprite;
};

}  // namespace brinvale
