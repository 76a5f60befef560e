#pragma once

#include "engine/maths/maths.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace brinvale {

class Resources;

/// How a location's throw area is given: as a polygon, or as a rectangle.
enum class ThrowInShapeMode { custom, squared };

/// A location's throw area as a polygon on the screen, stretched over `container`.
struct ThrowInShape {
    static ThrowInShape Load(const Resources& resources, std::string_view location,
                             const Rect& container);

    /// In order. Empty when the location has no area.
    std::vector<Vector2> Points;
};

/// The same as a rectangle.
struct ThrowInSquaredShape {
    static ThrowInSquaredShape Load(const Resources& resources, std::string_view location,
                                    const Rect& container);

    std::optional<Rect> ActionPanel;
};

Vector2 FindNearestPointOnLine(Vector2 origin, Vector2 end, Vector2 point);
/// On the edge from the nearest corner to its nearer neighbour. Without corners, the point itself.
Vector2 GetClosesPointOfPoly(std::span<const Vector2> polyPoints, Vector2 point);

}  // namespace brinvale
