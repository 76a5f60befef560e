#pragma once

#include "engine/maths/maths.h"

namespace brinvale {

/// Where a beaten fish comes to, and leaves the water: clear of the reel control.
inline constexpr Vector3 catchingPoint{0.5f, 0, 11.5f};

}  // namespace brinvale
