/*
 * Tells whether a drawable hangs below an interface element, and turns quads into plain triangles
 * for the renderers that are built anew for each view.
 */
#include "engine/world/drawable.h"

#include "engine/core/engine.h"

namespace brinvale {

bool Drawable::IsInCanvas() const {
    // The search starts at the object itself, so a frame of its own counts too.
    for (const SceneObject* above = &Object(); above; above = above->Parent()) {
        if (above->HasFrame()) return true;
    }
    return false;
}

void QuadBatch::Add(const QuadVertex& a, const QuadVertex& b, const QuadVertex& c,
                    const QuadVertex& d) {
    // The two triangles share the diagonal from b to c and wind the same way; each quad takes six
    // vertices, with no index list.
    vertices.insert(vertices.end(), {a, b, c, c, b, d});
}

void QuadBatch::Add(Vector3 center, Vector3 right, Vector3 up, Color color, float sharpness) {
    Add({center - right + up, {0, 0}, color, sharpness},
        {center + right + up, {1, 0}, color, sharpness},
        {center - right - up, {0, 1}, color, sharpness},
        {center + right - up, {1, 1}, color, sharpness});
}

QuadRenderer::QuadRenderer(TexturePtr texture, bool additive)
    : material{.shading = Shading::Unlit,
               .blending = additive ? Blending::Additive : Blending::Transparent,
               .texture = std::move(texture),
               .repeatTexture = false,
               .twoSided = true},
      listing(GetEngine().world.quads, this) {}

}  // namespace brinvale
