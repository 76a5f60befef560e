/*
 * Registers the material colour of each given renderer with the glow, naming the renderer as owner
 * because the glow keeps a pointer to that colour. Meshes swing wider than sprites, 0.5 to 1.3
 * against 0.6 to 1.2.
 */
#include "foundations/effects/sinuidal_blink.h"

#include "engine/world/mesh_renderer.h"
#include "engine/world/sprite_renderer.h"

namespace brinvale {

SpriteSinuidalBlink::SpriteSinuidalBlink(const Config& config)
    : SelectionGlow({config.lerpDuration, 1.2f, 0.6f}) {
    for (SpriteRenderer* sprite : config.sprites) Glow(*sprite, sprite->material.color);
}

MaterialSinuidalBlink::MaterialSinuidalBlink(const Config& config)
    : SelectionGlow({config.lerpDuration, 1.3f, 0.5f}) {
    for (MeshRenderer* mesh : config.meshes) Glow(*mesh, mesh->material.color);
}

}  // namespace brinvale
