/*
 * Sets children out in equal cells, line by line from a chosen corner. Measure and Arrange both
 * take the number of columns and rows from AvailableCells, which uses the fixed count or, in a
 * flexible grid, the grid's current size. A flexible grid's height therefore follows from its
 * width, which has to be settled before the y axis is measured.
 */
#include "engine/ui/layout/grid_layout.h"

#include "engine/core/scene_object.h"

namespace brinvale {
namespace {

int DivideUp(int count, int by) {
    return (count + by - 1) / by;
}

}  // namespace

GridLayout::GridLayout(const Config& config)
    : LayoutGroup(config.padding, config.alignment),
      cellSize(config.cellSize),
      spacing(config.spacing),
      startCorner(config.startCorner),
      startAxis(config.startAxis),
      constraint(config.constraint),
      constraintCount(std::max(config.constraintCount, 1)) {}

float GridLayout::Span(int axis, int cells) const {
    // There is one gap fewer than cells: three cells of 100 with spacing 10 take 3 * 110 - 10 =
    // 320. No cells would give a negative length, hence the floor.
    return std::max(static_cast<float>(cells) * (cellSize[axis] + spacing[axis]) - spacing[axis],
                    0.0f);
}

int GridLayout::CellsThatFit(int axis) const {
    constexpr float plenty = 1e6f;
    const float pitch = cellSize[axis] + spacing[axis];
    // The extra spacing makes up for the last cell's missing gap, and the 0.001 keeps rounding
    // from losing a cell that just fits: 320 becomes 330.001, which holds three pitches of 110.
    const float room = Size()[axis] - PaddingAlong(axis) + spacing[axis] + 0.001f;
    // At least one cell, because callers divide by the result; the upper bound keeps the
    // conversion to int in range.
    return static_cast<int>(pitch > 0 ? std::clamp(room / pitch, 1.0f, plenty) : plenty);
}

glm::ivec2 GridLayout::AvailableCells(int childCount) const {
    const int others = DivideUp(childCount, constraintCount);
    if (constraint == Constraint::FixedColumnCount) return {constraintCount, others};
    if (constraint == Constraint::FixedRowCount) return {others, constraintCount};
    return {CellsThatFit(0), CellsThatFit(1)};
}

Extent GridLayout::Measure(int axis) {
    const int count = static_cast<int>(Members().size());
    int fewest = AvailableCells(count)[axis];
    int preferred = fewest;
    if (constraint == Constraint::Flexible && axis == 0) {
        fewest = 1;
        // Prefers a block that is about square: ten children ask for four columns.
        preferred = static_cast<int>(std::ceil(std::sqrt(count)));
    } else if (constraint == Constraint::Flexible) {
        fewest = preferred = DivideUp(count, CellsThatFit(0));
    }
    return {PaddingAlong(axis) + Span(axis, fewest), PaddingAlong(axis) + Span(axis, preferred)};
}

void GridLayout::Arrange(int axis) {
    const std::vector<SceneObject*>& children = Members();
    const int count = static_cast<int>(children.size());
    if (count == 0) return;

    const int main = startAxis == Axis::Horizontal ? 0 : 1;
    glm::ivec2 cells = AvailableCells(count);
    const int perLine = cells[main];
    cells[main] = std::min(perLine, count);
    // Counts only the lines in use, so that alignment moves the occupied block: five children at
    // three per line need two lines.
    cells[1 - main] = std::min(cells[1 - main], DivideUp(count, perLine));

    // Offsets run right and down, so right corners flip x and lower corners flip y; LowerRight
    // flips both.
    const bool mirrored = startCorner == Corner::LowerRight ||
                          startCorner == (axis == 0 ? Corner::UpperRight : Corner::LowerLeft);
    const float start = StartOffset(axis, Span(axis, cells[axis]));
    const float length = PlacedCellSize(cells, count)[axis];
    for (int index = 0; index < count; ++index) {
        int cell = axis == main ? index % perLine : index / perLine;
        if (mirrored) cell = cells[axis] - 1 - cell;
        PlaceMember(*children[index], axis,
                    start + (length + spacing[axis]) * static_cast<float>(cell), length);
    }
}

}  // namespace brinvale
