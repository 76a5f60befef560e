/*
 * Loads a location's throw area from a resource and finds the nearest point on its outline. Both
 * Load methods go through LoadCorners, which scales the stored points to the container; a missing
 * resource ends as an empty polygon or an unset rectangle. GetClosesPointOfPoly picks one edge and
 * leaves the projection to FindNearestPointOnLine.
 */
#include "fishing/aim/throw_area.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "server/message.h"

namespace brinvale {
namespace {

std::vector<Vector2> LoadCorners(const Resources& resources, const std::string& name,
                                 const Rect& container) {
    const auto text = resources.Read(name);
    if (!text) {
        LogWarning("There is no throw area {}", name);
        return {};
    }

    std::vector<Vector2> corners;
    // Points are stored as fractions of the container: with min (100, 50) and size (800, 400),
    // (0.5, 0.25) lands on (500, 150). A point with fewer than two numbers throws at `at`.
    for (const auto& point : Message(*text).Field<std::vector<std::vector<float>>>("points"))
        corners.push_back(container.min + Vector2(point.at(0), point.at(1)) * container.Size());
    return corners;
}

}  // namespace

ThrowInShape ThrowInShape::Load(const Resources& resources, std::string_view location,
                                const Rect& container) {
    return {LoadCorners(resources, "Shapes/" + std::string(location), container)};
}

ThrowInSquaredShape ThrowInSquaredShape::Load(const Resources& resources, std::string_view location,
                                              const Rect& container) {
    const auto corners =
        LoadCorners(resources, "SquaredShapes/" + std::string(location), container);
    if (corners.size() != 2) return {};
    return {Rect{corners[0], corners[1]}};
}

Vector2 FindNearestPointOnLine(Vector2 origin, Vector2 end, Vector2 point) {
    const Vector2 direction = Normalized(end - origin);
    const float along = glm::dot(point - origin, direction);
    // Clamping keeps the result on the segment: from (0, 0) to (10, 0), the point (14, 3) gives 14
    // along, cut to 10.
    return origin + direction * std::clamp(along, 0.0f, glm::distance(origin, end));
}

Vector2 GetClosesPointOfPoly(std::span<const Vector2> polyPoints, Vector2 point) {
    if (polyPoints.empty()) return point;

    const auto distance = [point](Vector2 corner) { return glm::distance(corner, point); };
    const std::size_t count = polyPoints.size();
    const std::size_t nearest =
        std::ranges::min_element(polyPoints, {}, distance) - polyPoints.begin();
    // Adding count first keeps the unsigned index from wrapping below zero: corner 0 of 4 has
    // corner 3 before it.
    const Vector2 previous = polyPoints[(nearest + count - 1) % count];
    const Vector2 next = polyPoints[(nearest + 1) % count];
    return FindNearestPointOnLine(polyPoints[nearest],
                                  distance(next) < distance(previous) ? next : previous, point);
}

}  // namespace brinvale
