#pragma once

#include "fishing/quality/stars_bar.h"
#include "fishing/quality/weight_incremental.h"
#include "foundations/kit/basics.h"

namespace brinvale {

/// Ten empty stars that share the width; make it about ten times as wide as high.
StarsBar& BuildStarsBar(SceneObject& parent, const Placement& placement);

/// A label named "Weight".
WeightIncremental& BuildWeight(SceneObject& parent, const SOSettings& settings,
                               const theme::TextStyle& style, const Placement& placement);

}  // namespace brinvale
