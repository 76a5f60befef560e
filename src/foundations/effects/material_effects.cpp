/*
 * Writes to a shared material each frame, either a colour set from outside or a texture offset
 * that grows with time.
 */
#include "foundations/effects/material_effects.h"

#include "engine/world/material.h"

namespace brinvale {

void ScriptForAnimateMaterial::OnEnable() {
    material.color = invisible;
}

void ScriptForAnimateMaterial::OnUpdate() {
    if (animateColor) material.color = colorValue;
}

void MaterialTextureTiling::OnStart() {
    currentOffset = config.material.textureOffset;
}

void MaterialTextureTiling::OnUpdate() {
    // Further out, the offset would lose the precision to scroll smoothly.
    constexpr float largestOffset = 100;
    currentOffset.y += config.ySpeed * DeltaTime();
    config.material.textureOffset = currentOffset;
    // Runs after the write, so the material first shows the restart one frame later, moved on by
    // that frame's step.
    if (std::abs(currentOffset.y) > largestOffset) currentOffset = {0, 0};
}

}  // namespace brinvale
