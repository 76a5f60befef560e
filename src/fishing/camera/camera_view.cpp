/*
 * Builds the fishing camera with its clips and flares, and the lights for the tackle and the
 * interface. Session events reach CameraBehaviour, which triggers the cast and catch clips and
 * drives the field of view itself during a battle. Each clip moves the view, the pitch and the
 * glare together, and starts and ends at the resting pose so that it joins the rest state without
 * a jump. The lights start switched off, and their manager is called when a scene is loaded
 * additively.
 */
#include "fishing/camera/camera_view.h"

#include "engine/core/engine.h"
#include "engine/world/camera.h"
#include "engine/world/lens_flare.h"
#include "engine/world/light.h"
#include "fishing/camera/camera_behaviour.h"
#include "fishing/camera/camera_location_seter.h"
#include "fishing/camera/fishing_mode_lights_manager.h"
#include "fishing/fishing_needs.h"
#include "fishing/fishing_session.h"
#include "fishing/tackle/keyed_clip.h"
#include "fishing/tackle/tackle_layers.h"
#include "foundations/data/listen.h"
#include "foundations/foundation_data.h"
#include "model/startup/startup_data.h"
#include "model/worldmap/worldmap_data.h"

namespace brinvale {
namespace {

/// The locations are painted for this place, so the camera only ever turns and zooms.
constexpr Vector3 eyePosition{0, 5, 0};
constexpr float pitch = 11;
// The clips share this value with CameraBehaviour::Rest, so the view does not jump when a battle
// hands over to the catch clip.
constexpr float view = CameraBehaviour::restingFieldOfView;

// clang-format off
//                     time   field of view  pitch         glare
const Poses casting {{0,      view,          pitch,        0},
                     {0.36f,  view + 2,      pitch - 2.5f, 0.7f},
                     {0.85f,  view - 2,      pitch - 1,    0.5f},
                     {1.9f,   view,          pitch,        0}};
// In 0.16 seconds the view narrows from 63 to 42 and the pitch goes from 11 to 17. The view is
// tightest at half a second, with 38 and a pitch of 12.5, and both are back at rest by 1.1 while
// the glare fades on until 1.6.
const Poses catching{{0,      view,          pitch,        0},
                     {0.16f,  42,            pitch + 6,    0.3f},
                     {0.5f,   38,            pitch + 1.5f, 1},
                     {1.1f,   view,          pitch,        0.7f},
                     {1.6f,   view,          pitch,        0}};
// clang-format on

LensFlare* AddFlare(SceneObject& scene, Vector3 toSun, Color color) {
    SceneObject& sun = scene.AddChild("LensFlare");
    // The direction is not of unit length: {-0.2, 0.31, 1} puts the flare at {-100, 160, 500},
    // with the eye's height of 5 included.
    sun.SetPosition(eyePosition + toSun * 500.0f);
    auto& flare = sun.Add<LensFlare>(color);
    flare.SetEnabled(false);
    return &flare;
}

Animator& AddMoves(Camera& camera, FlareControl& flare) {
    // These properties must stay in the order of the columns in the pose tables: field of view,
    // pitch, glare.
    const std::vector pose{property::Field(camera.fieldOfView),
                           property::EulerAngle(camera.Object(), property::X),
                           property::Field(flare.brightNessLevel)};
    auto& anim = camera.Object().Add<Animator>();
    // This state has no tracks, so it leaves the view to others. Its one event hides the flare
    // whenever a clip has led back here.
    anim.AddState(
        {.name = "rest", .clip = {.events = {{0, [&flare] { flare.StopAnimatingFlare(); }}}}});
    // Each word serves as both state name and trigger, and must match what CameraBehaviour's Cast
    // and Catch set.
    for (const auto& [trigger, poses] : {std::pair{"cast", &casting}, {"catch", &catching}}) {
        anim.AddState(
            {.name = trigger,
             .clip = KeyedClip(pose, *poses, {{0, [&flare] { flare.StartAnimatingFlare(); }}}),
             .trigger = trigger,
             .next = "rest"});
    }
    return anim;
}

// The table's intensities come on top of the location's sun and sky, hence the dim colour.
Light& AddFillLight(SceneObject& lights, const char* name, LayerMask layers) {
    SceneObject& lamp = lights.AddChild(name);
    lamp.SetLocalEulerAngles({8, -16, 0});
    return lamp.Add<Light>({.color = {0.19f, 0.19f, 0.17f}, .layers = layers});
}

}  // namespace

Camera& BuildFishingCamera(SceneObject& scene, const FishingNeeds& data, FishingSession& session) {
    SceneObject& eye = scene.AddChild("Main Camera");
    eye.SetLocalPosition(eyePosition);
    eye.SetLocalEulerAngles({pitch, 0, 0});
    // Objects on the warmUp layer are left out of this camera's picture.
    auto& camera = eye.Add<Camera>(
        {.isMain = true, .fieldOfView = view, .layers = ~MaskOf(tackle_layers::warmUp)});

    auto& flare = eye.Add<FlareControl>();
    // The order of the two flares is what flareIndex refers to: 0 is the higher sun, 1 the lower.
    eye.Add<CameraLocationSeter>(
        {.cam = camera,
         .flareControl = flare,
         .lensFlares = {AddFlare(scene, {-0.2f, 0.31f, 1}, Color::Hex(0xFFF1D0)),
                        AddFlare(scene, {0.07f, 0.095f, 1}, Color::Hex(0xFFB98A))},
         .playerLocation = data.worldmap.playerLocationEnum,
         .fishingGameStatus = data.foundation.fishingGameStatus,
         .place = session.place});
    // With 55 as the far value, a fish halfway out gives a target of 59, between that and the
    // resting 63.
    auto& behaviour = eye.Add<CameraBehaviour>({.myCam = camera,
                                                .anim = AddMoves(camera, flare),
                                                .fishNormalizedPos = session.fishPosNormalized,
                                                .targetfobWhenBattling = 55});

    Listen(session.castButtonPressed, behaviour, &CameraBehaviour::Cast);
    Listen(session.reelMinigameStartedEvent, behaviour, &CameraBehaviour::StartBattle);
    Listen(session.onFishJumpsOutOfWater, behaviour, &CameraBehaviour::Catch);
    // After a catch the camera is already resting, so the end of the attempt changes nothing and
    // does not cut the catch clip short.
    Listen(session.fishEscapedSimpleDialogShown, behaviour, &CameraBehaviour::EndBattle);
    Listen(session.onAttemptEnded, behaviour, &CameraBehaviour::EndBattle);
    return camera;
}

FishingModeLightsManager& BuildFishingLights(SceneObject& scene, const FishingNeeds& data,
                                             const FishingPlace& place) {
    // The manager goes on the holder, which stays active while the lights below it are switched
    // off.
    SceneObject& holder = scene.AddChild("Lights");
    SceneObject& lights = holder.AddChild("FishingLights");
    lights.SetActive(false);
    const LayerMask tackle = MaskOf(tackle_layers::tackle);
    // It outshines the location's sun, which may stand behind the fish.
    SceneObject& key = lights.AddChild("KeyLight");
    key.SetLocalEulerAngles({32, 34, 0});
    key.Add<Light>({.color = {0.35f, 0.33f, 0.26f}, .layers = tackle});
    // The two fill lights split the layers between them: one lights only the tackle, the other
    // everything but the tackle, so neither adds to the other.
    auto& manager = holder.Add<FishingModeLightsManager>(
        {.fishingLights = lights,
         .fishesLight = AddFillLight(lights, "FishesLight", tackle),
         .light3dUI = AddFillLight(lights, "InterfaceLight", ~tackle),
         .loadedLocation = data.startup.loadedLocation,
         .place = place});

    // An additive load keeps this scene and adds another to it; a load in another mode does not
    // touch the lights.
    scene.GetEngine().scenes.onLoaded.Add(manager, [&manager](const std::string&, LoadMode mode) {
        if (mode == LoadMode::Additive) manager.SwitchToFishingModeLights();
    });
    return manager;
}

}  // namespace brinvale
