/*
 * Checks the camera's conversions between world and screen, its culling, the choice of the main
 * camera, and the raycasts that start from screen points. The fixture's camera looks along +z on a
 * screen of 1000 by 2000 with its origin at the bottom left, which the expected numbers rely on.
 */
#include "engine/world/camera.h"

#include <gmock/gmock.h>

#include "engine/world/collider.h"
#include "engine/world/mesh.h"
#include "support/stage.h"

namespace brinvale {
namespace {

MATCHER_P(IsAbout, expected, "") {
    return glm::distance(arg, expected) < 0.01f;
}

struct CameraTest : testing::Test {
    Stage stage{{1000, 2000}};
    Camera& camera =
        stage.scene.AddChild("Camera").Add<Camera>({.isMain = true, .fieldOfView = 90});
};

TEST_F(CameraTest, ConvertsBetweenWorldAndScreen) {
    // At depth 10 a 90 degree view reaches 10 up and, at half the width, 5 sideways. So x = 2.5 is
    // halfway to the right edge, at 750, and z carries the depth.
    EXPECT_THAT(camera.WorldToScreenPoint({2.5f, 10, 10}), IsAbout(Vector3(750, 2000, 10)));
    EXPECT_LT(camera.WorldToScreenPoint({0, 0, -1}).z, 0);

    camera.orthographic = true;
    // The upper half of the screen is a square of 1000 pixels, so the orthographic view reaches 5
    // each way and its lower right corner is at (1000, 1000).
    camera.viewport = {{0, 0.5f}, {1, 1}};
    EXPECT_THAT(camera.WorldToScreenPoint({5, -5, 70}), IsAbout(Vector3(1000, 1000, 70)));

    camera.Object().SetPosition({1, 5, -2});
    camera.Object().SetLocalEulerAngles({11, 30, 5});
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vector3 point{4, 0, 20};
        EXPECT_THAT(camera.ScreenToWorldPoint(camera.WorldToScreenPoint(point)), IsAbout(point));
    }
}

TEST_F(CameraTest, SeesOnlyBoxesThatReachIntoItsView) {
    const auto sees = [&](Vector3 center) {
        return camera.CurrentView().Sees({center - 1.0f, center + 1.0f});
    };
    // The box's far face is at z = 11, where the view is 5.5 wide to each side. A box starting at
    // x = 5 reaches in; one starting at 6 does not.
    EXPECT_TRUE(sees({6, 0, 10}));
    EXPECT_FALSE(sees({7, 0, 10}));
    EXPECT_FALSE(sees({0, -13, 10}));
    EXPECT_FALSE(sees({0, 0, -1}));
    EXPECT_FALSE(sees({0, 0, 1002}));
}

TEST_F(CameraTest, MainPrefersAnActiveCamera) {
    auto& second = stage.scene.AddChild("Second").Add<Camera>({.isMain = true});
    EXPECT_EQ(Camera::Main(stage.engine), &camera);
    camera.Object().SetActive(false);
    EXPECT_EQ(Camera::Main(stage.engine), &second);
    stage.scene.Destroy();
    stage.RunFrame();
    EXPECT_EQ(Camera::Main(stage.engine), nullptr);
}

TEST_F(CameraTest, RaysHitTheNearestActiveColliderWithinReach) {
    camera.Object().SetPosition({0, 5, 0});
    SceneObject& water = stage.scene.AddChild("Water");
    water.Add<BoxCollider>(Vector3(100, 0, 100));
    SceneObject& buoy = stage.scene.AddChild("Buoy");
    buoy.layer = 4;
    buoy.SetPosition({0, 2.5f, 5});
    buoy.SetLocalScale(2);
    buoy.Add<SphereCollider>();

    // The pixel is halfway down the lower half, so the ray falls 0.5 for each unit forward:
    // through the buoy's centre at z = 5 and onto the water at z = 10.
    const Ray ray = camera.ScreenPointToRay({500, 500});
    const RayHit first = Raycast(stage.engine, ray).value();
    EXPECT_EQ(first.object, &buoy);
    EXPECT_NEAR(glm::distance(first.point, buoy.Position()), 1, 1e-3);
    EXPECT_THAT(Raycast(stage.engine, ray, 512, MaskOf(0)).value().point,
                IsAbout(Vector3(0, 0, 10)));
    // The buoy's surface is about 4.59 away, its centre at 5.59 less a radius of 1, so a reach of
    // 4 falls short.
    EXPECT_FALSE(Raycast(stage.engine, ray, 4));
    EXPECT_FALSE(Raycast(stage.engine, camera.ScreenPointToRay({500, 1500})));
    EXPECT_EQ(Raycast(stage.engine, {buoy.Position(), {0, -1, 0}}).value().object, &water)
        << "starts inside";
    buoy.SetActive(false);
    EXPECT_EQ(Raycast(stage.engine, ray).value().object, &water);
}

}  // namespace
}  // namespace brinvale
