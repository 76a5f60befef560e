#pragma once

#include "engine/maths/maths.h"

#include <span>
#include <string_view>
#include <vector>

namespace brinvale {

class Resources;

/// How a location's throw area is given: as a polygon, or as a rectangle.
enum class ThrowInShapeMode { custom, squared };

/// The corners of a location's throw area, stretched over `container`: a polygon's in order, or a
/// rectangle's bottom left and top right. Empty when the location has none.
std::vector<Vector2> LoadThrowArea(const Resources& resources, ThrowInShapeMode mode,
                                   std::string_view location, const Rect& container);

Vector2 FindNearestPointOnLine(Vector2 origin, Vector2 end, Vector2 point);
/// On the edge from the nearest corner to its nearer neighbour. Without corners, the point itself.
Vector2 GetClosesPointOfPoly(std::span<const Vector2> polyPoints, Vector2 point);

}  // namespace brinvale
