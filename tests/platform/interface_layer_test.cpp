#include "platform/canvas/interface_layer.h"

#include <gmock/gmock.h>

namespace brinvale {
namespace {

/// Left, bottom, right and top.
std::vector<std::array<float, 4>> Corners(const std::vector<Rect>& rectangles) {
    std::vector<std::array<float, 4>> corners;
    for (const Rect& each : rectangles)
        corners.push_back({each.min.x, each.min.y, each.max.x, each.max.y});
    return corners;
}

// Each pixel of what is marked must lie in one rectangle alone, or the interface would be laid
// over it twice.
TEST(Cells, MarkedCellsBecomeRectanglesThatNeverOverlapAndStopAtTheSurface) {
    Cells cells;
    cells.Reset({100, 70});
    cells.Mark({10, 10}, {40, 40});
    cells.Mark({90, 65}, {500, 500});
    Cells hidden;
    hidden.Reset({100, 70});
    hidden.Mark({35, 35}, {35, 35});
    cells.Remove(hidden);
    using Box = std::array<float, 4>;
    EXPECT_THAT(Corners(cells.Rectangles()),
                testing::ElementsAre(Box{0, 0, 64, 32}, Box{0, 32, 32, 64}, Box{64, 64, 100, 70}));
}

}  // namespace
}  // namespace brinvale
