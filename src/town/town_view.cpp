#include "town/town_view.h"

#include <string>

#include "economy/currency/token_delivery.h"
#include "economy/economy.h"
#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "engine/world/model/model.h"
#include "foundations/data/listen.h"
#include "foundations/foundation_data.h"
#include "foundations/kit/kit.h"
#include "foundations/layout/camera_fitting.h"
#include "foundations/util/pool.h"
#include "model/town/town_data.h"
#include "server/operations/town.h"
#include "town/bubbles/notification.h"
#include "town/bubbles/notifications_manager.h"
#include "town/buildings/building.h"
#include "town/buildings/track_3d_pos.h"
#include "town/camera/camera_scroll_behaviour.h"
#include "town/fog/fog_view.h"
#include "town/selection/pointer_over_ui.h"
#include "town/selection/touch_input.h"
#include "town/town_signals.h"
#include "town/upgrade/upgrade_view.h"

namespace brinvale {
namespace {

constexpr float pitch = 55;
constexpr float cameraDistance = 150;
constexpr int bubblePool = 6;
constexpr float bubbleSize = 170;

/// Every object that a tap may find has an empty child `collider` that gives its box.
void AddColliders(SceneObject& root) {
    std::vector<SceneObject*> boxes;
    const auto collect = [&boxes](auto& self, SceneObject& object) -> void {
        for (SceneObject& child : object.Children()) {
            if (child.name == "collider") boxes.push_back(&child);
            self(self, child);
        }
    };
    collect(collect, root);
    for (SceneObject* box : boxes) {
        box->Parent()->Add<BoxCollider>(box->LocalScale(), box->LocalPosition());
    }
}

Camera& BuildCamera(SceneObject& scene, const TownNeeds& data, TownSignals& signals,
                    SceneObject*& rig, CameraScrollBehaviour*& scroll) {
    rig = &scene.AddChild("CameraRig");
    SceneObject& eye = rig->AddChild("Main Camera");
    const float radians = pitch * pi / 180;
    eye.SetLocalPosition(
        {0, cameraDistance * std::sin(radians), -cameraDistance * std::cos(radians)});
    eye.SetLocalEulerAngles({pitch, 0, 0});
    auto& camera =
        eye.Add<Camera>({.isMain = true, .orthographic = true, .nearClip = 1, .farClip = 600});
    // The limits are scaled from the camera's size, so it must fit the screen first.
    eye.Add<OrtographicCameraSizeAdaptWithAspectRatio>(36.0f).CalculateAspect();
    scroll = &rig->Add<CameraScrollBehaviour>({
        .camera = camera,
        .scrollingMap = signals.scrollingMap,
        .pointerIsOverUI = signals.overUI,
        .pointerIsOverSecureAccountCanvasUI = signals.never,
        .pointerIsOverUIOverlay = signals.never,
        .fogInfo = data.town.fogInfo,
    });
    return camera;
}

Notification& BuildBubble(SceneObject& object, SOBuildings& buildings, Camera& camera,
                          Canvas& canvas) {
    object.Frame().SetAnchorMin({0, 0});
    object.Frame().SetAnchorMax({0, 0});
    object.Frame().SetSizeDelta(Vector2(bubbleSize));
    object.Frame().SetPivot({0.5f, 0});
    SceneObject& disc = object.AddChild("Button", Placement::Fill());
    disc.Frame().SetPivot({0.5f, 0});
    const ui::PressableWidget press = ui::Pressable(disc);
    Image& icon = ui::Icon(disc, "town/bubble_bucks");
    const ui::FlyUpWidget amount =
        ui::FlyUpLabel(object, "Amount", theme::title.Outlined(theme::navy),
                       Placement::Around({0.5f, 0.7f}, {420, 90}));
    auto& tracker = object.Add<Track3dPosToUIPos>({camera, canvas});
    auto& bubble = object.Add<Notification>({
        .buildings = buildings,
        .button = disc,
        .icon = icon,
        .amountText = amount.text,
        .confirmTextAnimations = amount.animations,
        .tracker = tracker,
    });
    press.onClick.Add(bubble, [&bubble] { bubble.ExecuteCallback(); });
    return bubble;
}

/// Stands each building's model on its plot, and hides what the fog covers.
void BuildBuildings(SceneObject& ground, const TownNeeds& data, TownSignals& signals) {
    TownData& town = data.town;
    Engine& engine = ground.GetEngine();
    for (const BuildingsEnum id : allBuildings) {
        const std::string name(WireName(id));
        SceneObject* plot = ground.FindDescendant("plot_" + name);
        if (!plot) continue;
        SceneObject& model = engine.resources.ReadModel("models/town/" + name)->Instantiate(*plot);
        AddColliders(model);
        SceneObject* root = model.FindDescendant(name);
        SceneObject& body = root ? *root : model;
        SceneObject* bubble = body.FindDescendant("bubble");
        SceneObject* dust = body.FindDescendant("dust");
        auto& building = plot->Add<Building>({
            .buildings = town.buildings,
            .selectedBuildingEnum = town.selectedBuildingEnum,
            .selectedBuilding = signals.selectedBuilding,
            .thisBuilding = id,
            .model = body,
            .notificationTransform = bubble ? *bubble : body,
            .dustTransform = dust ? *dust : body,
        });
        Listen(town.onUserBuildingsResponseReceived, building,
               &Building::SetThisBuildingTransformInList);
        Listen(signals.onSelectedBuilding, building, &Building::SelectBuilding);
        for (GameEvent* changed :
             {&town.onBuildingJustStartedUpgradeProgress, &town.onBuildingUpgradeConfirmed,
              &town.onBuildingUpgradedInstantaneously, &town.onBuildingUpgradeCanceled,
              &town.onFishTankSellDone})
            Listen(*changed, building, &Building::ShowLevel);
    }
}

/// Under the clouds the buildings are neither seen nor tapped.
void ShowFog(SceneObject& ground, const SOFogInfo& fog) {
    for (const BuildingsEnum id : allBuildings) {
        const std::string name(WireName(id));
        if (SceneObject* plot = ground.FindDescendant("plot_" + name)) {
            for (SceneObject& child : plot->Children())
                child.SetActive(fog.fog_layer >= FogLayerOf(id));
        }
    }
}

}  // namespace

TownView BuildTown(SceneObject& scene, const TownCanvases& canvases, const TownNeeds& data,
                   const Economy& economy, TownOperations& server) {
    TownData& town = data.town;
    auto& signals = scene.AddChild("TownSignals").Add<TownSignals>();

    SceneObject& ground =
        scene.GetEngine().resources.ReadModel("scenes/town_ground")->Instantiate(scene);
    AddColliders(ground);
    if (SceneObject* plane = ground.FindDescendant("DragPlane"))
        plane->SetLayerOfAll(CameraScrollBehaviour::dragLayer);
    BuildBuildings(ground, data, signals);
    Listen(town.onFogInfoReceived, ground, [&ground, &town] { ShowFog(ground, town.fogInfo); });
    Listen(town.onFogHasBeenRemoved, ground, [&ground, &town] { ShowFog(ground, town.fogInfo); });
    ShowFog(ground, town.fogInfo);

    SceneObject* rig = nullptr;
    CameraScrollBehaviour* scroll = nullptr;
    Camera& camera = BuildCamera(scene, data, signals, rig, scroll);

    SceneObject& bubbles =
        ui::NewCanvas(scene, "BubblesCanvas", data.foundation, theme::order::World);
    SceneObject& popUps =
        ui::NewCanvas(scene, "TownPopUpsCanvas", data.foundation, theme::order::PopUps);
    scene.AddChild("PointerOverUI").Add<PointerOverUI>(signals.overUI);

    auto& touch =
        scene.AddChild("TouchInput")
            .Add<TouchInput>({
                .buildingInUpgradeProcess = town.justSetToUpgradeProcessBuilding,
                .selectedBuilding = signals.selectedBuilding,
                .selectedBuildingEnum = town.selectedBuildingEnum,
                .onSelectedBuilding = signals.onSelectedBuilding,
                .onNotificationTriggered = signals.onNotificationTriggered,
                .onOpenOrderBeard = signals.onOpenOrderBeard,
                .onHerbWasClicked = signals.onHerbWasClicked,
                .buildingWhoseNotifHasToBeTriggered = signals.buildingWhoseNotifHasToBeTriggered,
                .scrollingMap = signals.scrollingMap,
                .isPointerOverUI = signals.overUI,
                .isPointerOverAccountCanvasUI = signals.never,
                .isPointerOverUIOverlay = signals.never,
                .buildings = town.buildings,
                .instantPlayerWood = data.currencies.instantPlayerWood,
                .myCam = camera,
                .ignoredLayers = LayerMask{1} << CameraScrollBehaviour::dragLayer,
            });

    Canvas& bubbleCanvas = bubbles.Get<Canvas>();
    auto& pool = bubbles.Add<Pool>(
        {.name = "Notification", .build = [&town, &camera, &bubbleCanvas](SceneObject& object) {
             BuildBubble(object, town.buildings, camera, bubbleCanvas);
         }});
    for (int each = 0; each < bubblePool; ++each) pool.CreateObject();
    auto& tokens =
        scene.AddChild("TownTokens").Add<TokenDelivery>({economy.currencies, economy.flying});
    auto& manager = scene.AddChild("NotificationsManager")
                        .Add<NotificationsManager>({
                            .town = town,
                            .currencies = data.currencies,
                            .tokens = tokens,
                            .server = server,
                            .notificationsPool = pool,
                            .buildingWhoseNotificationHasToBeTriggered =
                                signals.buildingWhoseNotifHasToBeTriggered,
                            .buildingThatWaitsConfirmation = signals.buildingUpgrading,
                        });
    using M = NotificationsManager;
    Listen(town.onUserBuildingsResponseReceived, manager, &M::SetNotifications);
    Listen(town.onBuildingJustStartedUpgradeProgress, manager,
           &M::RemoveBuildingsFromWaitingListIfStartUpgrading);
    Listen(town.onBuildingUpgradeCanceled, manager, &M::AddBuildingToWaitingListIfCanceled);
    Listen(town.onBuildingUpgradeCanceled, manager, &M::ShowFlyingCurrenciesOnCancelUpgrade);
    Listen(town.onBuildingUpgradedInstantaneously, manager,
           &M::AddBuildingToWaitingListIfInstantUpgraded);
    Listen(town.onBuildingUpgradedInstantaneously, manager,
           &M::ShowFlyingCurrenciesOnInstantUpgrade);
    Listen(town.onBuildingUpgradeConfirmed, manager,
           &M::AddBuildingToWaitingListIfBuildingHasBeenConfirmed);
    Listen(town.onBuildingUpgradeConfirmed, manager, &M::FinishConfirmProcess);
    Listen(town.onBuildingLootCollected, manager, &M::UpdateJustCollectedBuildingNextCollectTimer);
    Listen(town.onBuildingLootCollected, manager, &M::ConcludeNotificationProcess);
    Listen(signals.onNotificationTriggered, manager, &M::TriggerNotification);
    BuildUpgrade({canvases.main, popUps, bubbles}, data, economy, server, signals, touch, camera);
    BuildFog({ground, canvases.main, popUps, bubbles}, data, economy, server, signals, touch,
             *scroll, camera);
    Listen(signals.onBuildingJustFinishedUpgrading, manager, &M::ABuildingJustFinishedUpgrading);
    server.FogInfo();

    return {camera, *scroll, touch, manager, signals.onOpenOrderBeard, signals.onHerbWasClicked};
}

}  // namespace brinvale
