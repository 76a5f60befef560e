/*
 * Checks how a drag becomes a throw-in point, how a cast's miss moves that point, and when aiming
 * is locked. The tests set up the location and game state, call Build, then drag or cast and
 * compare the session's values with the marker and ring in the scene. Positions are mostly
 * compared in screen pixels. The last test checks the polygon search by itself.
 */
#include "attempt_stage.h"
#include "engine/world/camera.h"
#include "fishing/aim/throw_in_area.h"

#include <gmock/gmock.h>

namespace brinvale {
namespace {

// On this screen the pointer moves in x 100..900, y 620..1020, and the pond is x 300..700,
// y 700..1000.
struct AimTest : testing::Test, AttemptStage {
    Vector3 ThrowIn() const { return session.throwInPosition.Value; }
    Vector2 OnScreen(Vector3 point) {
        // Rounding to whole pixels lets the tests compare for equality despite projection error.
        return glm::round(Vector2(Camera::Main(engine)->WorldToScreenPoint(point)));
    }
    Vector2 OnScreen(const Vector3Variable& corner) {
        // The corner variables hold ground coordinates, so their y is the world's z.
        return OnScreen(Vector3(corner.Value.x, 0, corner.Value.y));
    }
};

TEST_F(AimTest, ADragMovesThePointAndTheMarkerAndKeepsThemInThePolygon) {
    Build();
    DragAimTo({600, 800});
    EXPECT_EQ(OnScreen(ThrowIn()), Vector2(600, 800));
    EXPECT_EQ(Named("AimMarker").Position(), ThrowIn());

    const auto ring = [this] { return glm::round(Named("Target").Frame().WorldRect().Center()); };
    EXPECT_EQ(ring(), Vector2(600, 800));

    // The drag goes past both limits: the pointer stops at its own 1020, the throw-in point at the
    // pond's 1000.
    DragAimTo({690, 1900});
    EXPECT_EQ(session.fishPosNormalized.Value.y, 1);
    EXPECT_NEAR(session.pointer2DPosition.Value.y, 1020, 0.01f);
    EXPECT_NEAR(Named("AimPointer").Frame().Size().x, 800 * 0.6f, 0.01f);
    EXPECT_EQ(OnScreen(ThrowIn()).y, 1000);
    EXPECT_EQ(ring(), OnScreen(ThrowIn())) << "the ring stays over the marker at the edge";

    // x = 880 is within the pointer's range but outside the pond, so only the throw-in point is
    // held back, at 700.
    DragAimTo({880, 800});
    EXPECT_NEAR(session.pointer2DPosition.Value.x, 880, 0.01f);
    EXPECT_EQ(ring(), OnScreen(ThrowIn()));
    EXPECT_EQ(ring().x, 700);
}

TEST_F(AimTest, ADuelUsesItsOwnLocationsRectangleForLimitsAndCorners) {
    data.foundation.fishingGameStatus.Value = FishingGameStatus::Duel;
    data.duels.duelFound.location = "bay";
    // The points are fractions of a screen of 1000 by 2000, so the rectangle spans x 200 to 600
    // and y 600 to 800.
    device.content.files["SquaredShapes/bay"] = R"({"points": [[0.2, 0.3], [0.6, 0.4]]})";
    Build(ThrowInShapeMode::squared);

    EXPECT_EQ(OnScreen(session.minLeftLimit), Vector2(200, 600));
    EXPECT_EQ(OnScreen(session.maxLeftLimit), Vector2(200, 800));
    EXPECT_EQ(OnScreen(session.maxRightLimit), Vector2(600, 800));
    EXPECT_EQ(OnScreen(session.minRightLimit), Vector2(600, 600));
    // Right of and below the rectangle, so both coordinates are pulled back to its nearest corner.
    DragAimTo({950, 500});
    EXPECT_EQ(OnScreen(ThrowIn()), Vector2(600, 600));
}

TEST_F(AimTest, APoorerCastLandsFurtherFromTheMarker) {
    Build();
    // Each unit of miss adds 0.08 of distance, so 30 gives 2.4. The casts follow one another
    // without a new drag, so a deviation that started from the last landing point would add up and
    // fail. The first pair spells out its type so that the braced ones can convert to it.
    for (const auto& [miss, distance] : {std::pair{0.0f, 0.0f}, {10, 0.8f}, {30, 2.4f}}) {
        CastMissingBy(miss);
        EXPECT_NEAR(glm::distance(ThrowIn(), Named("AimMarker").Position()), distance, 1e-3f);
    }
}

TEST_F(AimTest, ADeviationThatWouldLeaveTheAreaIsDropped) {
    // Only 20 by 40 pixels, too small for a miss of 30 to stay inside from the marker.
    device.content.files["SquaredShapes/pond"] = R"({"points": [[0.49, 0.4], [0.51, 0.42]]})";
    Build(ThrowInShapeMode::squared);
    CastMissingBy(30);
    EXPECT_EQ(ThrowIn(), Named("AimMarker").Position());
    EXPECT_EQ(Logged("To prevent overload"), 1);
}

TEST_F(AimTest, IsFixedFromTheCastUntilTheScreenIsAtRest) {
    Build();
    CastMissingBy(0);
    const Vector3 aimed = ThrowIn();
    DragAimTo({400, 750});
    EXPECT_EQ(ThrowIn(), aimed);

    session.showMainUIButtonsNowEvent.Raise();
    // The same drag as before, so the event alone accounts for the different outcome.
    DragAimTo({400, 750});
    EXPECT_EQ(OnScreen(ThrowIn()), Vector2(400, 750));
}

TEST_F(AimTest, TakesNoTouchesWhileAScreenIsStillOpen) {
    Build();
    const Vector3 aimed = ThrowIn();
    data.foundation.onPopUpOpened.Raise();
    data.foundation.someScreenIsOpened.Value = true;
    // Closing the pop-up must not bring touches back while the flag still says that a screen is
    // open.
    data.foundation.onPopUpClosed.Raise();
    DragAimTo({400, 750});
    EXPECT_EQ(ThrowIn(), aimed);

    data.foundation.someScreenIsOpened.Value = false;
    data.foundation.onScreenClosed.Raise();
    DragAimTo({400, 750});
    EXPECT_NE(ThrowIn(), aimed);
}

TEST_F(AimTest, ALocationWithoutAThrowAreaKeepsThePointUnderThePointer) {
    data.worldmap.playerLocationName.Value = "nowhere";
    Build();
    // Outside the pond but within the pointer's range, so nothing pulls the point back.
    DragAimTo({150, 650});
    EXPECT_EQ(OnScreen(ThrowIn()), Vector2(150, 650));
}

TEST_F(AimTest, CastsWithoutAMarkerWhenNoRayHasHit) {
    Build();
    // With the water inactive and the marker gone, the cast has neither a ray hit nor a marker to
    // work from, yet it must still go through once.
    Named("Water").SetActive(false);
    Named("AimMarker").Destroy();
    RunFrame();
    CastMissingBy(30);
    session.onFloatLandedOnWater.Raise();
    session.showMainUIButtonsNowEvent.Raise();
    EXPECT_EQ(casts.size(), 1u);
}

TEST_F(AimTest, TheLooseDeviationStaysOnTheWaterAndWithinReach) {
    auto& area = scene.AddChild("Area").Add<ThrowInArea>({session.throwInPosition, 0.5f, 4});
    area.CalculateDeviation();
    EXPECT_EQ(ThrowIn().y, 0);
    // The bound of 2 is the product of the 0.5 and 4 passed in; a length of 0 would mean no
    // deviation at all.
    EXPECT_THAT(glm::length(ThrowIn()), testing::AllOf(testing::Gt(0), testing::Le(2)));
}

TEST(ThrowArea, LooksOnlyAlongTheEdgeToTheNearestCornersNearerNeighbour) {
    const Vector2 oblong[] = {{0, 0}, {0, 2}, {10, 2}, {10, 0}};
    EXPECT_EQ(GetClosesPointOfPoly(oblong, {-1, 0.5f}), Vector2(0, 0.5f));
    EXPECT_EQ(GetClosesPointOfPoly(oblong, {12, 5}), Vector2(10, 2));
    // The nearest corner is (0, 0) and its nearer neighbour (0, 2), so only the left edge is
    // searched. The projection onto it falls below the corner and is clamped there, although (3,
    // 0) on the bottom edge is closer.
    EXPECT_EQ(GetClosesPointOfPoly(oblong, {3, -1}), Vector2(0, 0));
}

}  // namespace
}  // namespace brinvale
