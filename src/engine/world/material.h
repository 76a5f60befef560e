#pragma once

#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>

#include "engine/graphics/color.h"
#include "engine/graphics/texture.h"

namespace brinvale {

enum class Shading { Lit, Unlit, Water, Sky };

enum class Blending {
    Opaque,
    /// Opaque where alpha is at least one half, absent elsewhere.
    CutOut,
    Transparent,
    /// Adds light to what lies behind.
    Additive,
};

/// How a surface looks. A plain value: every renderer holds its own copy and may change it.
/// Colours are written as they are shown, with no gamma conversion.
struct Material {
    std::string name;
    Shading shading = Shading::Lit;
    Blending blending = Blending::Opaque;
    Color color;
    TexturePtr texture;
    bool repeatTexture = true;
    /// Smaller copies of the picture for where it is shown small. A soft picture looks the same
    /// without them.
    bool mipmaps = true;
    glm::vec2 textureOffset{0};
    /// Light of its own, added to the lit colour.
    glm::vec3 emission{0};
    /// 0 is matt; 1 has the full highlight and rim light of a wet or polished thing.
    float gloss = 0;
    bool twoSided = false;
    bool fog = true;

    /// Each reaches the shader as the `float` or `vec4` uniform of its name.
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Color, std::less<>> colors;

    bool SeeThrough() const {
        return blending == Blending::Transparent || blending == Blending::Additive;
    }
};

}  // namespace brinvale
