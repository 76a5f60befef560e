#include "engine/world/lens_flare.h"

#include "engine/core/scene_object.h"

namespace brinvale {
namespace {

struct Glint {
    /// 0 at the light, 1 in the middle of the picture.
    float along;
    /// As a share of half the picture's height.
    float radius;
    Color color;
    float sharpness;
};

constexpr Glint glints[] = {
    {0, 0.30f, Color::Hex(0xFFE9C0, 0.35f), 1},     {0, 0.08f, Color::Hex(0xFFFFFF, 0.80f), 1.3f},
    {0.35f, 0.03f, Color::Hex(0xFFD98A, 0.16f), 5}, {0.55f, 0.07f, Color::Hex(0x9CFFC8, 0.09f), 7},
    {0.80f, 0.02f, Color::Hex(0xFFFFFF, 0.18f), 3}, {1.25f, 0.05f, Color::Hex(0x9CC8FF, 0.11f), 6},
    {1.60f, 0.11f, Color::Hex(0xFFB8E0, 0.06f), 9},
};

/// How far outside the picture, in shares of its size, the light still glares.
constexpr float fadeMargin = 0.3f;
constexpr int overEverything = 1000;

}  // namespace

LensFlare::LensFlare(Color color) : QuadRenderer(nullptr, true) {
    material.color = color;
    sortingOrder = overEverything;
}

void LensFlare::AddQuads(QuadBatch& batch) const {
    const View& view = batch.view;
    const Vector3 light = view.Project(Object().Position());
    const Vector2 outside = glm::abs(Vector2(light) - 0.5f) - 0.5f;
    const float strength = brightness * InverseLerp(fadeMargin, 0, std::max(outside.x, outside.y));
    if (light.z <= 0 || strength <= 0) return;

    const float depth = view.nearClip * 1.5f;
    for (const Glint& glint : glints) {
        const Vector2 place = glm::mix(Vector2(light), Vector2(0.5f), glint.along);
        const float radius = glint.radius * view.HalfSizeAt(depth).y;
        batch.Add(view.Unproject({place, depth}), view.axes[0] * radius, view.axes[1] * radius,
                  glint.color.WithAlpha(Clamp01(glint.color.a * strength)), glint.sharpness);
    }
}

}  // namespace brinvale
