#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "support/stage.h"
#include "town/camera/camera_scroll_behaviour.h"

namespace brinvale {
namespace {

struct TownCamera {
    explicit TownCamera(float size, int fogLayer = 0) {
        fog.fog_layer = fogLayer;
        SceneObject& rig = stage.scene.AddChild("CameraRig");
        // Straight down on the ground that drags are measured on.
        SceneObject& eye = rig.AddChild("Main Camera");
        eye.SetLocalPosition({0, 50, 0});
        eye.SetLocalEulerAngles({90, 0, 0});
        auto& camera = eye.Add<Camera>(
            {.isMain = true, .orthographic = true, .orthographicSize = size, .farClip = 100});
        SceneObject& ground = stage.scene.AddChild("DragPlane");
        ground.Add<BoxCollider>(Vector3(1000, 0.1f, 1000));
        ground.SetLayerOfAll(CameraScrollBehaviour::dragLayer);
        scroll = &rig.Add<CameraScrollBehaviour>({camera, scrolling, never, never, never, fog});
        stage.RunFrame();
    }

    float RigZ() const { return scroll->Object().Position().z; }

    /// How far a finger dragged down a fifth of the screen moves the rig.
    float Drag() {
        const float before = RigZ();
        Input& input = stage.engine.input;
        const Vector2 screen = stage.engine.ScreenSize();
        input.Press(screen * 0.5f);
        stage.RunFrame();
        for (int step = 1; step <= 5; ++step) {
            input.Move({screen.x / 2, screen.y * (0.5f - 0.04f * step)});
            stage.RunFrame();
        }
        input.Release({screen.x / 2, screen.y * 0.3f});
        stage.RunFor(1);
        return RigZ() - before;
    }

    SOFogInfo fog;
    BoolVariable scrolling;
    BoolVariable never;
    Stage stage;
    CameraScrollBehaviour* scroll = nullptr;
};

// A camera smaller than the reference by more than 1 % sees less of the town, so its limits and
// the points it glides to stretch; `min` follows the size whatever it is.
TEST(TownCamera, ScalesItsLimitsToTheCamerasSizeOnce) {
    const struct {
        float size;
        float layers[3];
        float reveals[2];
    } cases[] = {
        {38.976f, {70, 100, 125}, {65, 90}},
        // 1.0097 times smaller: within the 1 %.
        {38.6f, {70, 100, 125}, {65, 90}},
        {35, {70.16f, 100.22f, 125.28f}, {61.53f, 85.19f}},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.size);
        TownCamera town(one.size);
        for (int layer = 0; layer < 3; ++layer)
            EXPECT_NEAR(town.scroll->LayerMax(layer), one.layers[layer], 0.01f);
        EXPECT_NEAR(town.scroll->RevealCenter(1), one.reveals[0], 0.01f);
        EXPECT_NEAR(town.scroll->RevealCenter(2), one.reveals[1], 0.01f);
        EXPECT_NEAR(town.scroll->Min(), 15 * one.size / CameraScrollBehaviour::referenceSize,
                    0.001f);
        EXPECT_NEAR(town.RigZ(), town.scroll->Min(), 0.001f);
        // Asked again after a fog reply, nothing is scaled a second time.
        town.scroll->CalculateLimitsAndCameraPos();
        EXPECT_NEAR(town.scroll->LayerMax(2), one.layers[2], 0.01f);
    }
}

TEST(TownCamera, TheFogLayerSetsHowFarItGlides) {
    for (const int layer : {0, 1, 2}) {
        TownCamera town(CameraScrollBehaviour::referenceSize, layer);
        EXPECT_EQ(town.scroll->Max(), town.scroll->LayerMax(layer)) << layer;
    }
}

// After a removal it glides to what was revealed, beyond the old limit, and drags move nothing
// until it is told.
TEST(TownCamera, GlidesToTheRevealedBuildingsAndStaysLockedUntilTold) {
    TownCamera town(CameraScrollBehaviour::referenceSize);
    town.fog.fog_layer = 1;
    town.scroll->CenterCameraAtNewBuildings();
    town.stage.RunFor(1.5f);
    EXPECT_NEAR(town.RigZ(), 65, 0.01f);
    EXPECT_FALSE(town.scroll->IsGliding());
    EXPECT_EQ(town.scroll->Max(), 100);
    EXPECT_EQ(town.Drag(), 0);
    town.scroll->UnlockScroll();
    EXPECT_GT(std::abs(town.Drag()), 5);

    // At layer 0 there is nothing to glide to, but drags still lock.
    TownCamera clear(CameraScrollBehaviour::referenceSize);
    EXPECT_GT(std::abs(clear.Drag()), 5) << "a drag moves the town at first";
    clear.scroll->CenterCameraAtNewBuildings();
    clear.stage.RunFor(1.5f);
    EXPECT_NEAR(clear.RigZ(), 15, 0.01f);
    EXPECT_EQ(clear.Drag(), 0);
    clear.scroll->UnlockScroll();
    EXPECT_GT(std::abs(clear.Drag()), 5);
}

}  // namespace
}  // namespace brinvale
