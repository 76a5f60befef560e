/*
 * Declares a grid whose cell size, spacing and count can change after construction, while its
 * start corner, start axis and kind of constraint stay as constructed. The setters go through
 * Change, which asks for a new layout only if the value differs.
 */
#pragma once

#include "engine/core/rect_transform.h"
#include "engine/ui/layout/layout.h"

namespace brinvale {

/// Children in cells of one size.
class GridLayout : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    struct Config {
        Insets padding;
        Vector2 cellSize{100};
        Vector2 spacing{0};
        Vector2 alignment = anchors::top;
        Corner startCorner = Corner::UpperLeft;
        Axis startAxis = Axis::Horizontal;
        Constraint constraint = Constraint::Flexible;
        int constraintCount = 2;
    };
    explicit GridLayout(const Config& config);

    Vector2 CellSize() const { return cellSize; }
    void SetCellSize(Vector2 value) { Change(cellSize, value); }
    Vector2 Spacing() const { return spacing; }
    void SetSpacing(Vector2 value) { Change(spacing, value); }
    int ConstraintCount() const { return constraintCount; }
    void SetConstraintCount(int value) { Change(constraintCount, std::max(value, 1)); }

    Extent Measure(int axis) override;
    void Arrange(int axis) override;

protected:
    /// The size that the children get, given the columns and rows in use.
    virtual Vector2 PlacedCellSize(glm::ivec2 /*cells*/, int /*childCount*/) const {
        // Arrange alone asks for this size. Measure goes by cellSize, so an override changes how
        // large children become, not how much room the grid requests.
        return cellSize;
    }

private:
    float Span(int axis, int cells) const;
    int CellsThatFit(int axis) const;
    glm::ivec2 AvailableCells(int childCount) const;

    Vector2 cellSize;
    Vector2 spacing;
    Corner startCorner;
    Axis startAxis;
    Constraint constraint;
    // At least 1, which both the constructor and the setter ensure: AvailableCells divides by it
    // even when the constraint is Flexible.
    int constraintCount;
};

}  // namespace brinvale
