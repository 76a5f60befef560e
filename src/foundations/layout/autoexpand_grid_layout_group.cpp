#include "foundations/layout/autoexpand_grid_layout_group.h"

namespace brinvale {

Vector2 AutoexpandGridLayoutGroup::PlacedCellSize(glm::ivec2 cells, int childCount) const {
    Vector2 room = Size();
    // A lone child would otherwise be as tall as the whole grid.
    if (childCount == 1) room.y /= static_cast<float>(ConstraintCount());
    const Vector2 stretched = (room - Spacing() * Vector2(cells - 1)) / Vector2(cells);

    const bool both = expandSetting == ExpandSetting::both;
    return {both || expandSetting == ExpandSetting::x ? stretched.x : CellSize().x,
            both || expandSetting == ExpandSetting::y ? stretched.y : CellSize().y};
}

}  // namespace brinvale
