#pragma once

#include "engine/core/rect_transform.h"
#include "engine/ui/layout/layout.h"

namespace brinvale {

/// Children in a row or a column, each as large as it asks to be (see MeasureObject). When room
/// is short, texts and whatever else has a smaller minimum give way.
class LinearLayout : public LayoutGroup {
public:
    struct Config {
        Insets padding;
        float spacing = 0;
        Vector2 alignment = anchors::center;
        /// Children fill the layout crosswise: a column's width, a row's height.
        bool stretch = false;
        /// Children share the length equally, whatever they ask for.
        bool equalShares = false;
    };

    float Spacing() const { return spacing; }
    void SetSpacing(float value) { Change(spacing, value); }

    Extent Measure(int axis) override;
    void Arrange(int axis) override;

protected:
    LinearLayout(int mainAxis, const Config& config);

private:
    /// Of the children alone, with each one's left in `extents`.
    Extent MeasureMembers(int axis);
    void ArrangeAlong();
    void ArrangeAcross(int axis);

    int mainAxis;
    float spacing;
    bool stretch;
    bool equalShares;
    std::vector<Extent> extents;
};

/// From left to right.
class HorizontalLayout : public LinearLayout {
public:
    explicit HorizontalLayout(const Config& config = {}) : LinearLayout(0, config) {}
};

/// From top to bottom.
class VerticalLayout : public LinearLayout {
public:
    explicit VerticalLayout(const Config& config = {}) : LinearLayout(1, config) {}
};

}  // namespace brinvale
