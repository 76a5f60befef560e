/*
 * Builds a ribbon of quads, one between each two neighbouring points. Every point yields a left
 * and a right corner, and those of the point before are carried over, so neighbouring quads share
 * an edge without a gap.
 */
#include "engine/world/line_renderer.h"

namespace brinvale {
namespace {

/// A far-off fishing line must still be seen.
constexpr float faintest = 0.55f;

}  // namespace

LineRenderer::LineRenderer(Config config) : width(config.width) {
    material.color = config.color;
}

void LineRenderer::AddQuads(QuadBatch& batch) const {
    const View& view = batch.view;
    QuadVertex lastLeft{};
    QuadVertex lastRight{};
    for (size_t i = 0; i < positions.size(); ++i) {
        const Vector3 point = positions[i];
        // An end point takes the direction of its only segment; one in between takes that from its
        // predecessor to its successor, which evens out the bend.
        const Vector3 along =
            positions[std::min(i + 1, positions.size() - 1)] - positions[i - (i > 0)];
        const Vector3 sight = view.orthographic ? view.axes[2] : point - view.position;

        const float depth = std::max(view.DepthOf(point), view.nearClip);
        const float pixel = 2 * view.HalfSizeAt(depth).y / batch.pixelHeight;
        // Half a pixel more on either side is where the edge fades.
        const float halfPixels = std::max(width / pixel, 1.0f) / 2 + 0.5f;
        const Vector3 side = Normalized(glm::cross(Normalized(along), sight)) * halfPixels * pixel;
        // A line half a pixel wide is drawn as if one pixel wide, but with alpha 0.55 + 0.45 * 0.5
        // = 0.775.
        const Color color = colors::white.WithAlpha(Lerp(faintest, 1, width / pixel));

        const QuadVertex left{point - side, {0.5f, 0}, color, halfPixels};
        const QuadVertex right{point + side, {0.5f, 1}, color, halfPixels};
        if (i > 0) batch.Add(lastLeft, lastRight, left, right);
        lastLeft = left;
        lastRight = right;
    }
}

}  // namespace brinvale
