#pragma once

#include "bake/scenery/shape.h"

namespace brinvale::bake {

/// The town's fishmonger in his cap and apron, about 2.6 tall, facing -z.
Shape Herb();
/// A notice board for the orders, about 3.4 wide, facing -z.
Shape OrderBoard();
/// Heaped clouds over the ground from `from` to `to` along z, as wide as the town and more.
Shape CloudBank(float from, float to, unsigned seed);
/// A loose ring of small clouds about the origin, shown where a bank dissolves.
Shape CloudPuff();

}  // namespace brinvale::bake
