/*
 * Turns shapes from an object's own space into clipped screen triangles, and groups them into
 * batches. MoveTo must come first for each object, since the other calls use the axes, origin and
 * inherited clip and alpha that it stores. Fill then picks the cheapest way to draw a shape: from
 * the blank page, without blending, or in place of everything painted before.
 */
#include "engine/ui/drawing/painter.h"

#include "engine/core/scene_object.h"

namespace brinvale {
namespace {

/// From this share of the screen up, cheaper pixels are worth a draw call of their own.
constexpr float largeShare = 0.08f;
// Just under one, so that rounding in the area does not stop a full-screen shape from counting.
constexpr float wholeShare = 0.99999f;

// Colour {1, 0.5, 0} at alpha 0.5 becomes {128, 64, 0, 128}.
std::array<std::uint8_t, 4> Premultiplied(Color color) {
    const auto byte = [](float value) {
        return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f);
    };
    const float alpha = Clamp01(color.a);
    return {byte(color.r * alpha), byte(color.g * alpha), byte(color.b * alpha), byte(alpha)};
}

bool IsOpaque(const Polygon& shape) {
    return std::ranges::all_of(shape.Corners(), [](const auto& each) { return each.color.a >= 1; });
}

/// If the shape shows only the flat part of the picture, moves that colour into its corners.
bool Flatten(Polygon& shape, const Picture& picture) {
    // Testing the corners is enough: the shape and the flat part are both convex. The colours
    // change only once every corner has passed.
    const auto isFlat = [&](const auto& corner) { return picture.flatUv.Contains(corner.uv); };
    if (!std::ranges::all_of(shape.Corners(), isFlat)) return false;
    for (Polygon::Corner& corner : shape.Corners()) corner.color = corner.color * picture.flatColor;
    return true;
}

}  // namespace

Painter::Painter(DrawList& list, PictureStore& pictures, Vector2 screenSize, float displayScale)
    : list(list),
      pictures(pictures),
      screenArea(screenSize.x * screenSize.y),
      displayScale(displayScale) {}

void Painter::MoveTo(const SceneObject& object, const Inherited& value) {
    axes = glm::mat2(object.WorldMatrix());
    origin = object.Position();
    // The longer axis decides, so a picture on an unevenly stretched object is placed for its
    // larger side. Axes of length 2 and 1 on a display scale of 1.5 give 3.
    scale = std::max(length(axes[0]), length(axes[1])) * displayScale;
    inherited = value;
}

bool Painter::Shows(const Rect& area) const {
    const Vector2 center = axes * area.Center() + origin;
    // Half the size of the upright box around the turned area: 100 by 20 at a right angle reaches
    // 10 across and 50 up. A slanted area may pass though only its box meets the clip.
    const Vector2 reach = (abs(axes[0]) * area.Width() + abs(axes[1]) * area.Height()) / 2.0f;
    return all(greaterThan(reach, Vector2(0))) &&
           all(lessThan(center - reach, inherited.clip.max)) &&
           all(greaterThan(center + reach, inherited.clip.min));
}

Picture Painter::Place(const Sprite* sprite, Look look, float unitsPerPixel) {
    return sprite ? pictures.Place(sprite->texture, look, unitsPerPixel * scale) : pictures.White();
}

void Painter::Fill(Polygon shape, const Picture& picture, Vector2 edge) {
    for (Polygon::Corner& corner : shape.Corners()) {
        corner.position = axes * corner.position + origin;
        corner.color.a *= inherited.alpha;
    }
    // The clip is in screen space, so the corners have to be moved there first.
    shape.Cut(inherited.clip);
    if (shape.IsEmpty()) return;

    // On a 1920 by 1080 screen a visible part of 600 by 300 has a share of about 0.087 and counts
    // as large. Smaller shapes stay on their picture's page and blend, which lets neighbours share
    // a batch.
    const float share = shape.Area() / screenArea;
    const bool large = share >= largeShare;
    const bool flat = large && Flatten(shape, picture);
    // Flatten has run by now, so the opacity test sees the flat colour as well.
    const bool solid = large && (flat || picture.opaque) && IsOpaque(shape);
    if (solid && share >= wholeShare) {
        // Clearing has to come before BatchFor and `first`, which would otherwise refer to what
        // was just removed.
        list.Clear();
        list.hidesWorld = true;
    }

    DrawList::Batch& batch = BatchFor(flat ? Picture::blankPage : picture.page, !solid);
    const auto first = static_cast<std::uint32_t>(list.vertices.size());
    for (const Polygon::Corner& corner : shape.Corners()) {
        list.vertices.push_back({corner.position, corner.uv, edge, Premultiplied(corner.color)});
    }
    // A fan around the first corner, which works because the shape is convex. Five corners from 20
    // on give 20 21 22, 20 22 23 and 20 23 24.
    for (std::uint32_t last = first + 2; last < list.vertices.size(); ++last) {
        for (const std::uint32_t index : {first, last - 1, last}) list.indices.push_back(index);
    }
    batch.indexCount = list.indices.size() - batch.firstIndex;
}

void Painter::AddModel(const Drawable& model) {
    list.batches.push_back({.model = &model, .clip = inherited.clip, .alpha = inherited.alpha});
}

DrawList::Batch& Painter::BatchFor(unsigned page, bool blended) {
    if (!list.batches.empty()) {
        DrawList::Batch& last = list.batches.back();
        // Only the last batch may grow, as joining an earlier one would change what lies on top. A
        // model always ends the run.
        if (!last.model && last.page == page && last.blended == blended) return last;
    }
    return list.batches.emplace_back(
        DrawList::Batch{.page = page, .blended = blended, .firstIndex = list.indices.size()});
}

}  // namespace brinvale
