#pragma once

#include "foundations/effects/selection_glow.h"

namespace brinvale {

class MeshRenderer;
class SpriteRenderer;

/// The selection glow of something made of sprites.
class SpriteSinuidalBlink : public SelectionGlow {
public:
    struct Config {
        std::vector<SpriteRenderer*> sprites;
        float lerpDuration = 0.6f;
    };
    explicit SpriteSinuidalBlink(const Config& config);
};

/// The selection glow of something made of meshes.
class MaterialSinuidalBlink : public SelectionGlow {
public:
    struct Config {
        std::vector<MeshRenderer*> meshes;
        float lerpDuration = 0.6f;
    };
    explicit MaterialSinuidalBlink(const Config& config);
};

}  // namespace brinvale
