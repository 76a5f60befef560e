/*
 * Tests a point against a polygon by flipping a flag at each edge crossed by a ray towards greater
 * x.
 */
#include "foundations/util/poly.h"

namespace brinvale::Poly {

bool ContainsPoint(std::span<const glm::vec2> polyPoints, glm::vec2 p) {
    bool inside = false;
    for (size_t i = 0, j = polyPoints.size() - 1; i < polyPoints.size(); j = i++) {
        const glm::vec2 a = polyPoints[i];
        const glm::vec2 b = polyPoints[j];
        // The half-open test counts a shared vertex once on a passing outline and keeps horizontal
        // edges from dividing by zero.
        const bool spansHeight = (a.y <= p.y) != (b.y <= p.y);
        if (spansHeight && p.x < (p.y - a.y) * (b.x - a.x) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

}  // namespace brinvale::Poly
