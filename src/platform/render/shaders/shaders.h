#pragma once

#include <string_view>

/// The GLSL of the 3D pass. It often runs on the CPU, where a pixel costs as much as a vertex and
/// there are far more of them: whatever can be worked out per vertex is.
namespace brinvale::shaders {

struct Source {
    std::string_view vertex;
    std::string_view fragment;
};

/// Put before both stages of every mesh shader: the view's and the material's uniforms.
extern const std::string_view common;
/// Put before every vertex stage: the mesh's inputs and `Place`, which deforms and projects them.
extern const std::string_view meshInputs;

/// Lit and unlit meshes.
extern const Source surface;
extern const Source water;
extern const Source sky;
/// Lines, sprites, particles and flares. It takes neither of the two prefixes.
extern const Source quads;

}  // namespace brinvale::shaders
