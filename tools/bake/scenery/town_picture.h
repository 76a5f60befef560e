#pragma once

#include "bake/common/image.h"
#include "bake/scenery/sight.h"

namespace brinvale::bake {

/// A lit shape as the town's camera sees it, framed square on a clear ground.
Image PaintPicture(const Shape& shape, const Sight& sight, int size = 384);

}  // namespace brinvale::bake
