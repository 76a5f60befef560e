/*
 * Pins down the exact results of interpolation, rounding and angle handling at the points where
 * floating point tends to slip. The first three tests call plain functions with chosen values, and
 * the last writes angles through animation properties on a real object. Many comparisons are exact
 * on purpose.
 */
#include "engine/maths/maths.h"
#include "engine/animation/clip.h"

#include "support/stage.h"

#include <gmock/gmock.h>

namespace brinvale {
namespace {

TEST(Maths, LerpReachesItsEndExactly) {
    // Here from + (to - from) * 1 misses `to` by a rounding.
    const float from = 100.1f;
    const float to = -0.35f;
    // Volatile makes the product be worked out at run time. The assertion after it confirms that
    // these two values do show the rounding miss.
    volatile float one = 1;
    ASSERT_NE(from + (to - from) * one, to);

    EXPECT_EQ(Lerp(from, to, 1), to);
    // Amounts outside 0 to 1 are held to the nearer end.
    EXPECT_EQ(Lerp(from, to, 7), to);
    EXPECT_EQ(Lerp(from, to, -2), from);
    EXPECT_EQ(Lerp(Vector3(from, 0, to), Vector3(to, 3, from), 1), Vector3(to, 3, from));
}

TEST(Maths, InverseLerpClampsAndAnEmptyRangeGivesZero) {
    // A range may run downwards: from 4 to 2, the value 3.5 gives -0.5 / -2 = 0.25. An empty range
    // gives 0 even for a value beyond it, with no division by zero.
    const struct {
        float from, to, value, expected;
    } cases[] = {
        {2, 4, 3, 0.5f}, {2, 4, 1, 0}, {2, 4, 9, 1}, {4, 2, 3.5f, 0.25f},
        {4, 2, 5, 0},    {4, 2, 0, 1}, {3, 3, 3, 0}, {3, 3, 8, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InverseLerp(c.from, c.to, c.value), c.expected)
            << c.from << ".." << c.to << " at " << c.value;
    }
}

TEST(Maths, HalvesRoundToTheEvenNeighbour) {
    // Rounding halves upwards would turn 0.5 into 1, and rounding them away from zero would turn
    // 2.5 into 3.
    const std::pair<float, int> cases[] = {{0.5f, 0},   {1.5f, 2},   {2.5f, 2},  {-0.5f, 0},
                                           {-1.5f, -2}, {-2.5f, -2}, {2.49f, 2}, {2.51f, 3}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
}

TEST(Maths, EulerAnglesWrittenOneAxisAtATimeDoNotDrift) {
    Stage stage;
    SceneObject& object = stage.scene.AddChild("turned");
    object.SetLocalEulerAngles({31.7f, -58.3f, 12.9f});
    const Property z = property::EulerAngle(object, property::Z);
    const Property x = property::EulerAngle(object, property::X);
    for (int step = 0; step < 1000; ++step) {
        // Adds up to 1300 degrees, well past a full turn. X and Y must stay bit for bit as
        // written, which angles worked out again from the rotation at each step would not ensure.
        z.set(z.get() + 1.3f);
        x.set(31.7f);
    }
    EXPECT_EQ(object.LocalEulerAngles().x, 31.7f);
    EXPECT_EQ(object.LocalEulerAngles().y, -58.3f);

    // Angles read back from a rotation are settled after the first write.
    object.SetLocalRotation(FromEuler({20, 70, -40}));
    z.set(5);
    // Taken after the first write, since that is the point from which X and Y must hold still.
    const Vector3 settled = object.LocalEulerAngles();
    for (int step = 0; step < 1000; ++step) z.set(z.get() + 1);
    EXPECT_EQ(object.LocalEulerAngles().x, settled.x);
    EXPECT_EQ(object.LocalEulerAngles().y, settled.y);
    EXPECT_NEAR(settled.x, 20, 1e-3f);
    EXPECT_NEAR(settled.y, 70, 1e-3f);
}

}  // namespace
}  // namespace brinvale
