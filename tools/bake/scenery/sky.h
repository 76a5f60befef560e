#pragma once

#include "bake/scenery/script.h"
#include "bake/scenery/vista.h"

namespace brinvale::bake {

/// Paints the script's `sky`, with its `glow` spots and `cloud`s.
Vista PaintSky(const Script& script);

}  // namespace brinvale::bake
