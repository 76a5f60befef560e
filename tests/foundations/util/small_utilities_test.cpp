/*
 * Checks three small helpers: a point test for polygons, a pool of reusable scene objects, and a
 * map append that refuses repeated keys.
 */
#include <gmock/gmock.h>

#include "foundations/util/extensions.h"
#include "foundations/util/poly.h"
#include "foundations/util/pool.h"
#include "support/stage.h"

namespace brinvale {
namespace {

TEST(Poly, AConcaveShapeLeavesOutItsNotch) {
    const glm::vec2 notched[] = {{0, 0}, {4, 0}, {4, 4}, {2, 2}, {0, 4}};
    // A scan at this height passes through the corner at (2, 2), which must not upset the count of
    // crossings.
    EXPECT_TRUE(Poly::ContainsPoint(notched, {1, 2}));  // level with a corner
    EXPECT_TRUE(Poly::ContainsPoint(notched, {3.5f, 3}));
    // At height 3 the notch spans x from 1 to 3, so 2 is outside and 3.5 above is inside.
    EXPECT_FALSE(Poly::ContainsPoint(notched, {2, 3}));
    EXPECT_FALSE(Poly::ContainsPoint(notched, {-1, 2}));
    EXPECT_FALSE(Poly::ContainsPoint({}, {0, 0}));
}

TEST(Pool, GivesTheLastSpareCopyAndGrowsOnlyWhenThereIsNone) {
    Stage stage;
    auto& pool = stage.scene.AddChild("Rows").Add<Pool>({"Row", [](SceneObject&) {}});
    auto& first = pool.GetObject();
    // The first copy is still active, so a new one is made.
    auto& second = pool.GetObject();
    auto& stray = stage.scene.AddChild("Stray");
    pool.AddToPool(stray);
    EXPECT_THAT(pool.ActiveObjects(), testing::ElementsAre(&first, &second, &stray));

    pool.DisableAll();
    EXPECT_EQ(&pool.GetObject(), &stray);
    EXPECT_EQ(stray.Parent(), &pool.Object());
    // GetObject hands the object out still inactive; showing it is left to the caller.
    EXPECT_THAT(pool.ActiveObjects(), testing::IsEmpty());

    stray.Destroy();
    // The destroyed object must be passed over, which makes the second row the last spare one.
    EXPECT_EQ(&pool.GetObject(), &second);
}

TEST(Append, StopsAtARepeatedKey) {
    std::map<int, int> first = {{2, 20}};
    EXPECT_ANY_THROW(Extensions::Append(first, {{1, 1}, {2, 2}, {3, 3}}));
    // Keys go in one by one: 1 is already added when 2 throws, 3 is never reached, and the old 20
    // stays.
    EXPECT_EQ(first, (std::map<int, int>{{1, 1}, {2, 20}}));
}

}  // namespace
}  // namespace brinvale
