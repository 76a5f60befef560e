/*
 * Draws one mesh renderer with the shader variant that its material and shape call for. Draw picks
 * the program, sets the uniforms for material, shot, lights and place, binds the GPU mesh, and
 * sets culling, blending and depth writing before the draw call. ProgramFor builds a variant when
 * it is first needed and keeps it in the programs map for later draws. The helper functions set
 * uniforms on the program that Draw has just put in use.
 */
#include "platform/render/mesh_painter.h"

#include <fmt/format.h>

#include "engine/core/scene_object.h"
#include "engine/world/light.h"
#include "engine/world/mesh_renderer.h"
#include "platform/render/gpu_mesh.h"
#include "platform/render/material_uniforms.h"
#include "platform/render/shaders/shaders.h"

namespace brinvale {
namespace {

const shaders::Source& SourceOf(Shading shading) {
    if (shading == Shading::Water) return shaders::water;
    return shading == Shading::Sky ? shaders::sky : shaders::surface;
}

void SetLights(const ShaderProgram& program, const Shot& shot, int layer) {
    std::array<const Light*, 2> brightest{};
    for (const Light* light : shot.world.lights) {
        if (!light->IsActiveAndEnabled() || !(light->layers & MaskOf(layer))) continue;
        for (const Light*& held : brightest) {
            // The swap passes the displaced light on to the next place. Intensities 1, 3, 2 leave
            // first 1, then 3 and 1, and finally 3 and 2. A null light means that an empty place
            // was filled.
            if (light && (!held || light->intensity > held->intensity)) std::swap(held, light);
        }
    }

    std::array<Vector4, 2> toLight{Vector4(shot.view.axes * Vector3(-0.36f, 0.6f, -0.71f), 0)};
    std::array<Vector4, 2> color{Vector4(0.66f, 0.63f, 0.56f, 1)};
    for (size_t i = 0; i < brightest.size() && brightest[i]; ++i) {
        toLight[i] = {-brightest[i]->Object().Forward(), 0};
        color[i] = Channels(brightest[i]->color) * brightest[i]->intensity;
    }
    program.Set("toLight", toLight);
    program.Set("lightColor", color);
}

void SetShot(const ShaderProgram& program, const Shot& shot, bool fog) {
    const View& view = shot.view;
    const EnvironmentSettings& air = shot.environment;
    const float fogDepth = fog ? air.fogEnd - air.fogStart : 0;
    program.Set("viewProjection", shot.viewProjection);
    program.Set("eye", view.position);
    // In an orthographic view the sight lines are parallel, so one direction serves the whole
    // picture; w tells the two cases apart.
    program.Set("flatSight", view.orthographic ? Vector4(-view.axes[2], 1) : Vector4(0));
    program.Set("time", shot.time);
    program.Set("ambientSky", Vector3(Channels(air.ambientSky)));
    program.Set("ambientGround", Vector3(Channels(air.ambientGround)));
    program.Set("fogColor", Vector3(Channels(air.fogColor)));
    // The inverse is sent so that the range can be multiplied: fog from 20 to 70 gives 1 / 50 =
    // 0.02. Without fog, or when the end is not beyond the start, it is 0 and nothing is divided.
    program.Set("fogRange", Vector2(air.fogStart, fogDepth > 0 ? 1 / fogDepth : 0));
}

void SetMaterial(const ShaderProgram& program, const Material& material) {
    for (const auto& [name, value] : material.floats) program.Set(name, value);
    for (const auto& [name, color] : material.colors) program.Set(name, Channels(color));
    program.Set("emission", material.emission);
    program.Set("gloss", material.gloss);
    ApplyColorAndTexture(program, material);
}

void SetPlace(const ShaderProgram& program, const MeshRenderer& renderer) {
    if (!renderer.IsSkinned()) {
        const Matrix4& model = renderer.Object().WorldMatrix();
        program.Set("model", model);
        // The inverse transpose keeps normals at right angles to a surface that is scaled
        // unevenly: where x is stretched by 2, a normal's x is halved. The model matrix must be
        // invertible.
        program.Set("normalModel", glm::transpose(glm::inverse(glm::mat3(model))));
        return;
    }
    std::array<Vector4, Mesh::maxBones * 3> rows;
    const size_t count = std::min(renderer.bones.size(), Mesh::maxBones);
    for (size_t bone = 0; bone < count; ++bone) {
        // Transposing turns rows into columns, which glm can index. Three rows are enough, as the
        // last row of an affine matrix is 0, 0, 0, 1; bone 5 fills entries 15 to 17.
        const Matrix4 pose = glm::transpose(renderer.PoseOf(renderer.bones[bone]));
        for (int row = 0; row < 3; ++row) rows[bone * 3 + row] = pose[row];
    }
    // Sends just the part filled above; the remaining entries hold no values.
    program.Set("boneRows", std::span(rows).first(count * 3));
}

}  // namespace

const ShaderProgram& MeshPainter::ProgramFor(const Material& material, bool skinned, bool morphed) {
    const bool lit = material.shading == Shading::Lit;
    const std::pair<const char*, bool> features[] = {
        {"SKINNED", skinned},
        {"MORPHED", morphed},
        {"TEXTURED", material.texture != nullptr},
        {"LIT", lit},
        {"LIT_PER_PIXEL", lit && (material.gloss > 0 || material.twoSided)},
        {"CUT_OUT", material.blending == Blending::CutOut},
        {"SOLID", material.blending == Blending::Opaque},
    };
    auto key = static_cast<unsigned>(material.shading);
    // Each feature adds one bit below the shading value. With only SKINNED and TEXTURED wanted,
    // the seven bits are 1010000, so the key is shading * 128 + 80. A new feature must be in this
    // table, or two variants would share a key.
    for (const auto& [name, wanted] : features) key = key << 1 | wanted;
    if (const auto known = programs.find(key); known != programs.end()) return known->second;

    std::string prefix;
    for (const auto& [name, wanted] : features) {
        // The defines precede the shared source, so that conditions in any later part can see
        // them.
        if (wanted) prefix += fmt::format("#define {}\n", name);
    }
    prefix += shaders::common;
    const shaders::Source& source = SourceOf(material.shading);
    return programs
        .try_emplace(key, fmt::format("{}{}{}", prefix, shaders::meshInputs, source.vertex),
                     fmt::format("{}{}", prefix, source.fragment))
        .first->second;
}

void MeshPainter::Draw(const MeshRenderer& renderer, const Shot& shot, float opacity) {
    const Material& material = renderer.material;
    const Mesh& mesh = renderer.GetMesh();
    const auto weights = renderer.BlendShapeWeights();
    // With all weights at zero the plain variant is used and no blend shapes are bound.
    const bool morphed = std::ranges::any_of(weights, [](float weight) { return weight != 0; });

    const ShaderProgram& program = ProgramFor(material, renderer.IsSkinned(), morphed);
    program.Use();
    SetMaterial(program, material);
    SetShot(program, shot, material.fog);
    SetLights(program, shot, renderer.Object().layer);
    SetPlace(program, renderer);
    program.Set("opacity", opacity);

    GpuMesh& gpu = GpuMesh::Bind(mesh);
    // Writes its inputs into the vertex array that GpuMesh::Bind has just bound.
    if (morphed) program.Set("shiftWeights", gpu.BindBlendShapes(weights));

    const bool mirrored = glm::determinant(glm::mat3(renderer.Object().WorldMatrix())) < 0;
    // A mirrored model reverses the winding of its triangles, and so does a flipped shot. With
    // neither or both the front is clockwise; with just one it is counter-clockwise.
    glFrontFace(mirrored == shot.flipped ? GL_CW : GL_CCW);
    SetEnabled(GL_CULL_FACE, !material.twoSided);
    SetEnabled(GL_BLEND, material.SeeThrough() || opacity < 1);
    // Depends on the material alone: an opaque one that is fading through opacity blends but still
    // writes depth.
    glDepthMask(!material.SeeThrough());
    gpu.Draw(shot.view, renderer.Object().WorldMatrix());
}

}  // namespace brinvale
