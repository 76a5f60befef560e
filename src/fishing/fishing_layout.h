#pragma once

#include "engine/core/rect_transform.h"

/// The places on the fishing screen that its views share or keep clear of.
namespace brinvale::fishing_layout {

/// Start, Cast and Proceed.
inline constexpr Placement mainButton{.anchorMin = anchors::bottom,
                                      .anchorMax = anchors::bottom,
                                      .position = {0, 190},
                                      .size = {500, 210}};

}  // namespace brinvale::fishing_layout
