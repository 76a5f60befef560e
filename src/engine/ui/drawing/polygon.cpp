/*
 * Clips convex shapes against straight lines, one line at a time, and blends texture position and
 * colour at each new corner. Corners stay in order around the edge, which cutting, measuring and
 * the painter's triangle fan rely on.
 */
#include "engine/ui/drawing/polygon.h"

#include <algorithm>

namespace brinvale {

Polygon::Polygon(const Rect& area, const Rect& uv, Color color) {
    corners[0] = {area.min, uv.min, color};
    corners[1] = {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}, color};
    corners[2] = {area.max, uv.max, color};
    corners[3] = {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}, color};
}

float Polygon::Area() const {
    float doubled = 0;
    for (std::size_t i = 2; i < count; ++i) {
        const Vector2 a = corners[i - 1].position - corners[0].position;
        const Vector2 b = corners[i].position - corners[0].position;
        doubled += a.x * b.y - a.y * b.x;
    }
    // The sum is negative for clockwise corners, as on a mirrored object, hence the absolute
    // value.
    return std::abs(doubled) / 2;
}

void Polygon::Cut(const Rect& bounds) {
    const auto inside = [&](const Corner& corner) { return bounds.Contains(corner.position); };
    if (std::ranges::all_of(Corners(), inside)) return;
    Cut(bounds.min, {1, 0});
    Cut(bounds.min, {0, 1});
    Cut(bounds.max, {-1, 0});
    Cut(bounds.max, {0, -1});
}

void Polygon::Cut(Vector2 point, Vector2 inward) {
    const auto depth = [&](const Corner& corner) { return dot(corner.position - point, inward); };
    // Corners on the line count as inside here, so a shape that only touches it stays as it is.
    if (std::ranges::all_of(Corners(), [&](const Corner& c) { return depth(c) >= 0; })) return;

    const Polygon whole = *this;
    count = 0;
    const auto keep = [this](const Corner& corner) {
        // Corners beyond the capacity are dropped rather than written past the array.
        if (count < capacity) corners[count++] = corner;
    };
    for (std::size_t i = 0; i < whole.count; ++i) {
        const Corner& from = whole.corners[i];
        const Corner& to = whole.corners[(i + 1) % whole.count];
        const float fromDepth = depth(from);
        const float toDepth = depth(to);
        if (fromDepth > 0) keep(from);
        if ((fromDepth > 0) == (toDepth > 0)) continue;
        // Depths of 3 and -1 put the new corner three quarters along the edge. The divisor cannot
        // be zero, since only one end is above zero.
        const float t = fromDepth / (fromDepth - toDepth);
        keep({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t),
              Lerp(from.color, to.color, t)});
    }
}

}  // namespace brinvale
