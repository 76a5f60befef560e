#pragma once

#include "engine/world/material.h"
#include "platform/render/shader_program.h"
#include "platform/render/textures.h"

namespace brinvale {

inline glm::vec4 Channels(Color color) {
    return {color.r, color.g, color.b, color.a};
}

/// The share of a material that meshes and quads have in common.
inline void ApplyColorAndTexture(const ShaderProgram& program, const Material& material) {
    program.Set("tint", Channels(material.color));
    program.Set("hiding", material.blending == Blending::Additive ? 0.0f : 1.0f);
    program.Set("pictureOffset", material.textureOffset);
    if (!material.texture) return;
    // Water and sky are painted at about the size they are shown.
    BindTexture(*material.texture,
                {.mipmaps = material.mipmaps && material.shading != Shading::Water &&
                            material.shading != Shading::Sky,
                 .repeat = material.repeatTexture});
}

}  // namespace brinvale
