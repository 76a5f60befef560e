#pragma once

#include <glm/vec2.hpp>
#include <span>

namespace brinvale::Poly {

/// The even-odd crossing test. An empty polygon contains nothing.
bool ContainsPoint(std::span<const glm::vec2> polyPoints, glm::vec2 p);

}  // namespace brinvale::Poly
