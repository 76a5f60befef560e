#pragma once

#include "bake/common/model.h"

namespace brinvale::bake {

/// A rod 3 long that stands on its butt along +y, with reel and guides on its +z side. Empty nodes
/// mark the line's way ("spool", "guide_1" to "guide_5", "tip"), and where the two blend shapes of
/// "rod.body" take the guides and the tip ("tip_down", "tip_up" ...). "handle" turns about x.
Model BuildRod();

/// An upright float, 1 tall, whose waterline is at the origin.
Model BuildFloat();

}  // namespace brinvale::bake
