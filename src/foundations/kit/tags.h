#pragma once

#include "foundations/kit/indicators.h"

namespace brinvale::ui {

/// A small dark pill named "Amount", for how many of a thing are left.
TagWidget AmountTag(SceneObject& parent, const Placement& placement);

/// A white glyph on a green disc, over the parent's top right corner.
SceneObject& GreenDot(SceneObject& parent, std::string name, std::string_view glyph, float size);

}  // namespace brinvale::ui
