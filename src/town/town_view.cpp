/*
 * Assembles the town scene: ground, buildings, fog, camera, bubbles, labels, touch input and the
 * parts built by other views. BuildTown creates one TownSignals first and passes its variables and
 * events by reference, so the parts talk through these and through the events of TownData rather
 * than calling one another. The order matters: colliders of the ground come before the buildings,
 * the buildings before the fog and labels that search their plots, and the camera before whatever
 * projects 3D points onto a canvas. The request for the fog's state goes out last, once the
 * listeners are connected.
 */
#include "town/town_view.h"

#include <string>

#include "economy/currency/token_delivery.h"
#include "economy/economy.h"
#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "engine/world/model/model.h"
#include "engine/world/particle_effect.h"
#include "foundations/data/listen.h"
#include "foundations/foundation_data.h"
#include "foundations/kit/kit.h"
#include "foundations/layout/camera_fitting.h"
#include "foundations/util/pool.h"
#include "model/currencies/currencies_data.h"
#include "model/meta/meta_data.h"
#include "model/town/town_data.h"
#include "server/operations/town.h"
#include "town/bubbles/notification.h"
#include "town/bubbles/notifications_manager.h"
#include "town/buildings/building.h"
#include "town/buildings/building_labels.h"
#include "town/buildings/restaurant_doors.h"
#include "town/buildings/track_3d_pos.h"
#include "town/camera/camera_scroll_behaviour.h"
#include "town/fog/fog_view.h"
#include "town/fog/wood_currency_enabler.h"
#include "town/herb/herb_view.h"
#include "town/selection/pointer_over_ui.h"
#include "town/selection/touch_input.h"
#include "town/tank/small_fish.h"
#include "town/town_signals.h"
#include "town/upgrade/upgrade_view.h"

namespace brinvale {
namespace {

constexpr float pitch = 55;
constexpr float cameraDistance = 150;
/// Where the rig stands at first on a phone's screen.
constexpr float phoneFoot = 15;
constexpr int bubblePool = 6;
constexpr float bubbleSize = 170;

/// Every object that a tap may find has an empty child `collider` that gives its box.
void AddColliders(SceneObject& root) {
    // The boxes are gathered first and the colliders added afterwards, so no object is changed
    // while the tree is being walked. The lambda receives itself as `self` because it can't call
    // itself by name.
    std::vector<SceneObject*> boxes;
    const auto collect = [&boxes](auto& self, SceneObject& object) -> void {
        for (SceneObject& child : object.Children()) {
            if (child.name == "collider") boxes.push_back(&child);
            self(self, child);
        }
    };
    collect(collect, root);
    for (SceneObject* box : boxes) {
        // The empty child's scale serves as the box's size and its position as the centre, both in
        // the parent's space. A rotation of the child is not taken over.
        box->Parent()->Add<BoxCollider>(box->LocalScale(), box->LocalPosition());
    }
}

/// A squarer screen than the phone's shows less of the town, and its scaled foot lies nearer the
/// sea: it starts further inland, on the buildings rather than the jetty, which a drag still
/// reaches.
struct InlandStart : Component {
    explicit InlandStart(float z) : z(z) {}

    // Moves the rig along z alone, within the scroll's limits. std::clamp needs Min() to be no
    // greater than Max().
    void OnStart() override {
        const auto& scroll = Object().Get<CameraScrollBehaviour>();
        Vector3 start = Object().Position();
        start.z = std::clamp(z, scroll.Min(), scroll.Max());
        Object().SetPosition(start);
    }

    float z;
};

// Creates the rig that scrolling moves and the camera hanging from it. `rig` and `scroll` are
// outputs: the caller's pointers are set here and may be used once this returns.
Camera& BuildCamera(SceneObject& scene, const TownNeeds& data, TownSignals& signals,
                    SceneObject*& rig, CameraScrollBehaviour*& scroll) {
    rig = &scene.AddChild("CameraRig");
    SceneObject& eye = rig->AddChild("Main Camera");
    const float radians = pitch * pi / 180;
    // Puts the eye back along its own line of sight, so that it looks straight at the rig's
    // origin. At 55 degrees and a distance of 150 it stands about 122.9 up and 86 behind.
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
    // An orthographic size covers size / sin(pitch) of flat ground on either side of the centre,
    // so a smaller view is converted to ground distance before the start is moved. If the size is
    // 4 below the reference, the start is 15 + 0.75 * 4 / 0.819, about 18.7. At the reference size
    // or above, the rig keeps its position.
    const float shorter = CameraScrollBehaviour::referenceSize - camera.orthographicSize;
    if (shorter > 0) rig->Add<InlandStart>(phoneFoot + 0.75f * shorter / std::sin(radians));
    return camera;
}

// Fills one pooled object with a tappable bubble, its flying amount and the tracker that follows a
// 3D point. The references to the camera, canvas and buildings are kept, so these must outlive the
// pool's objects.
Notification& BuildBubble(SceneObject& object, SOBuildings& buildings, Camera& camera,
                          Canvas& canvas) {
    // Both anchors sit in the canvas's lower left corner, so the position counts from there, and
    // the pivot at the middle of the lower edge makes the bubble stand on its point instead of
    // covering it.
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

// A short puff: 26 particles that live at most 1.2 seconds, growing from half to 1.6 times their
// size as they fade from use.
ParticleEffect& AddDust(SceneObject& anchor) {
    return anchor.Add<ParticleEffect>({
        .burst = 26,
        .duration = 0.2f,
        .lifetime = {0.8f, 1.2f},
        .area = {2.2f, 0.2f, 2.2f},
        .spread = 70,
        .speed = {1.5f, 3},
        .gravity = -0.4f,
        .drag = 1.5f,
        .size = {1.2f, 2.2f},
        .color = Color::Hex(0xF1E3C0),
        .sizeOverLife = Curve::Linear({{0, 0.5f}, {1, 1.6f}}),
    });
}

// Loops on a child of its own, so the effect can be switched without touching the bubble's anchor.
// At 0.8 a second and 2.4 seconds of life, about two are in the air at once.
ParticleEffect& AddZzz(SceneObject& anchor) {
    return anchor.AddChild("zzz").Add<ParticleEffect>({
        .sprite = anchor.GetEngine().resources.GetSprite("town/zzz"),
        .playOnEnable = true,
        .rate = 0.8f,
        .loop = true,
        .lifetime = {2.4f},
        .direction = {0.4f, 1, 0},
        .spread = 10,
        .speed = {0.8f},
        .size = {0.7f, 1},
    });
}

/// The tank's small fish swim between its points; those of the parent's own space are theirs.
void AddSwimmers(SceneObject& tank) {
    // Points and fish are numbered from 1 without gaps, because each search stops at the first
    // missing number: with swim_1, swim_2 and swim_4, two points are found.
    std::vector<SceneObject*> points;
    for (int spot = 1; SceneObject* point = tank.FindDescendant("swim_" + std::to_string(spot));
         ++spot)
        points.push_back(point);
    for (int number = 1; SceneObject* fish = tank.FindDescendant("fish_" + std::to_string(number));
         ++number) {
        // Fish steer by local positions, which compare only under the same parent, so each gets
        // just the points beside it. The number as seed gives every fish its own sequence of
        // picks.
        std::vector<SceneObject*> mine;
        for (SceneObject* point : points) {
            if (point->Parent() == fish->Parent()) mine.push_back(point);
        }
        fish->Add<FishTankSmallFishBehaviour>(
            {.randomTargets = std::move(mine), .seed = static_cast<std::uint64_t>(number)});
    }
}

/// Stands each building's model on its plot, and hides what the fog covers.
void BuildBuildings(SceneObject& ground, const TownNeeds& data, TownSignals& signals) {
    TownData& town = data.town;
    Engine& engine = ground.GetEngine();
    // A building without a plot in the ground model is skipped, so the ground decides which
    // buildings appear.
    for (const BuildingsEnum id : allBuildings) {
        const std::string name(WireName(id));
        SceneObject* plot = ground.FindDescendant("plot_" + name);
        if (!plot) continue;
        SceneObject& model = engine.resources.ReadModel("models/town/" + name)->Instantiate(*plot);
        AddColliders(model);
        // Prefers the node named after the building and falls back to the whole model, so `body`
        // is valid either way.
        SceneObject* root = model.FindDescendant(name);
        SceneObject& body = root ? *root : model;
        SceneObject* bubble = body.FindDescendant("bubble");
        SceneObject* dust = body.FindDescendant("dust");
        if (dust) AddDust(*dust);
        // Added to the plot and not to the model, because ShowFog switches the plot's children:
        // under the fog the model goes dark while this component's own object is left alone.
        // Missing anchors fall back to the body, and without a bubble anchor there is no zzz,
        // hence the null.
        auto& building = plot->Add<Building>({
            .buildings = town.buildings,
            .selectedBuildingEnum = town.selectedBuildingEnum,
            .selectedBuilding = signals.selectedBuilding,
            .thisBuilding = id,
            .model = body,
            .notificationTransform = bubble ? *bubble : body,
            .dustTransform = dust ? *dust : body,
            .zzz = bubble ? &AddZzz(*bubble) : nullptr,
        });
        Listen(town.onUserBuildingsResponseReceived, building,
               &Building::SetThisBuildingTransformInList);
        Listen(signals.onSelectedBuilding, building, &Building::SelectBuilding);
        Listen(town.onBuildingUpgradedInstantaneously, building,
               &Building::DelayedCheckZzzStatusOf);
        Listen(town.onBuildingUpgradeConfirmed, building, &Building::DelayedCheckZzzStatusOf);
        // The level is drawn again after each step of an upgrade, and also after a sale of fish or
        // a delivered order.
        for (GameEvent* changed : std::initializer_list<GameEvent*>{
                 &town.onBuildingJustStartedUpgradeProgress, &town.onBuildingUpgradeConfirmed,
                 &town.onBuildingUpgradedInstantaneously, &town.onBuildingUpgradeCanceled,
                 &town.onFishTankSellDone, &data.meta.onOrderDeliverResponseReceived})
            Listen(*changed, building, &Building::ShowLevel);
        if (id == BuildingsEnum::fish_tank) AddSwimmers(body);
        // What follows is for the restaurant alone; a step meant for every building belongs above
        // this line.
        if (id != BuildingsEnum::restaurant) continue;
        if (SceneObject* doors = body.FindDescendant("doors")) {
            // The doors start hidden, and the order board's answer makes the control check them.
            doors->SetActive(false);
            auto& control = plot->Add<RestaurantOpenCloseControl>({*doors, data.meta.orderBoard});
            Listen(data.meta.onOrderBoardResponseReceived, control,
                   &RestaurantOpenCloseControl::CheckDoorsStatus);
            Listen(data.foundation.onAppLoosedFocus, control,
                   &RestaurantOpenCloseControl::OnAppLooseFocus);
        }
    }
}

/// A label over the 3D `label` anchor of the tank or the storage, hidden with its building.
Text* AddLabel(SceneObject& ground, SceneObject& world, Camera& camera, TownData& town,
               TownSignals& signals, BuildingsEnum id) {
    // The label's anchor is part of the building's model, so the buildings must already stand.
    // Returns null when the plot or the anchor is missing, and the callers then add neither the
    // counter nor its listeners.
    const std::string name(WireName(id));
    SceneObject* plot = ground.FindDescendant("plot_" + name);
    SceneObject* anchor = plot ? plot->FindDescendant("label") : nullptr;
    if (!anchor) return nullptr;
    SceneObject& holder = world.AddChild(
        "Label_" + name,
        {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0.5f, 0}, .size = {250, 68}});
    // Lets a tap on the label through to the building behind it.
    holder.Add<CanvasGroup>({.blocksTouches = false});
    SceneObject& pill = ui::Panel(holder, "Pill", theme::pill, Placement::Fill(), theme::cream);
    Text& text = ui::Label(pill, "", theme::note.Colored(theme::navy).OneLine(),
                           Placement::Fill(Insets::Symmetric(20, 4)));
    holder.Add<Track3dPosToUIPos>({camera, world.Get<Canvas>()}).SetTargetTransform(*anchor);
    // It gives way to the options and to the bar of an upgrade, which float at the same place.
    const auto show = [&holder, &town, id] {
        holder.SetActive(town.fogInfo.fog_layer >= FogLayerOf(id) &&
                         town.selectedBuildingEnum.selectedBuilding != id &&
                         town.buildings.GetUpgradeTimeLeftOf(id) < 0);
    };
    // Sets the first state, as the events below report later changes only.
    show();
    // Covers what the three conditions read: the fog, the selection and the upgrades. The
    // listeners belong to the canvas, not to the holder that `show` itself switches off.
    for (GameEvent* changed : std::initializer_list<GameEvent*>{
             &town.onFogInfoReceived, &town.onFogHasBeenRemoved,
             &town.onUserBuildingsResponseReceived, &town.onBuildingJustStartedUpgradeProgress,
             &town.onBuildingUpgradeConfirmed, &town.onBuildingUpgradedInstantaneously,
             &town.onBuildingUpgradeCanceled, &signals.onSelectedBuilding})
        Listen(*changed, world, show);
    return &text;
}

// Gives the two labels their texts. Each one listens to the events that can change its number: for
// the tank these include sales and delivered orders, for the storage the player's wood itself.
void AddLabels(SceneObject& ground, SceneObject& world, Camera& camera, const TownNeeds& data,
               TownSignals& signals) {
    TownData& town = data.town;
    if (Text* text = AddLabel(ground, world, camera, town, signals, BuildingsEnum::fish_tank)) {
        auto& counter = text->Object().Add<FishTankFishCounter>({*text, town.buildings});
        for (GameEvent* changed : std::initializer_list<GameEvent*>{
                 &town.onUserBuildingsResponseReceived, &town.onFishTankSellDone,
                 &town.onBuildingUpgradeConfirmed, &town.onBuildingUpgradedInstantaneously,
                 &data.meta.onOrderDeliverResponseReceived})
            Listen(*changed, world, [&counter] { counter.FishesNumberChanged(); });
    }
    if (Text* text = AddLabel(ground, world, camera, town, signals, BuildingsEnum::wood_storage)) {
        auto& display = text->Object().Add<WoodStorageAmountMapDisplay>(
            {*text, data.currencies.playerWood, town.buildings});
        for (GameEvent* changed : std::initializer_list<GameEvent*>{
                 &data.currencies.playerWood.onIntVariableChanged,
                 &town.onUserBuildingsResponseReceived, &town.onBuildingUpgradeConfirmed,
                 &town.onBuildingUpgradedInstantaneously})
            Listen(*changed, world, [&display] { display.UpdateStorage(); });
    }
}

/// Under the clouds the buildings are neither seen nor tapped.
void ShowFog(SceneObject& ground, const SOFogInfo& fog) {
    // Compares layers: with fog_layer at 2, buildings of layers up to 2 are shown and those of 3
    // or more are hidden. The colliders sit inside the hidden models, so the taps go with them.
    for (const BuildingsEnum id : allBuildings) {
        const std::string name(WireName(id));
        if (SceneObject* plot = ground.FindDescendant("plot_" + name)) {
            for (SceneObject& child : plot->Children())
                child.SetActive(fog.fog_layer >= FogLayerOf(id));
        }
    }
}

}  // namespace

// Builds the whole scene once and returns references into it, so the result is valid only while
// the scene lives.
TownView BuildTown(SceneObject& scene, const TownCanvases& canvases, const TownNeeds& data,
                   const Economy& economy, TownOperations& server, TownLinks links) {
    TownData& town = data.town;
    auto& signals = scene.AddChild("TownSignals").Add<TownSignals>();

    SceneObject& ground =
        scene.GetEngine().resources.ReadModel("scenes/town_ground")->Instantiate(scene);
    // Must run before BuildBuildings. The models are placed under the ground's plots and get their
    // colliders there; a later walk over the ground would find them again and add a second box to
    // each.
    AddColliders(ground);
    // The plane that dragging uses gets a layer of its own, which TouchInput is told to ignore
    // below, so a tap is not caught by the plane instead of a building.
    if (SceneObject* plane = ground.FindDescendant("DragPlane"))
        plane->SetLayerOfAll(CameraScrollBehaviour::dragLayer);
    BuildBuildings(ground, data, signals);
    Listen(town.onFogInfoReceived, ground, [&ground, &town] { ShowFog(ground, town.fogInfo); });
    Listen(town.onFogHasBeenRemoved, ground, [&ground, &town] { ShowFog(ground, town.fogInfo); });
    // Applies the layer known now, without waiting for an event.
    ShowFog(ground, town.fogInfo);
    // The counter is optional: without one in the status bar, no enabler is made.
    if (SceneObject* wood = canvases.statusBar.FindDescendant("WoodCounter")) {
        auto& enabler =
            scene.AddChild("WoodCurrencyEnabler").Add<WoodCurrencyEnabler>({*wood, town.fogInfo});
        Listen(town.onFogInfoReceived, enabler, &WoodCurrencyEnabler::Check);
        Listen(town.onFogHasBeenRemoved, enabler, &WoodCurrencyEnabler::Check);
    }

    SceneObject* rig = nullptr;
    CameraScrollBehaviour* scroll = nullptr;
    Camera& camera = BuildCamera(scene, data, signals, rig, scroll);

    // Bubbles and labels share this canvas in the world's order, while pop-ups have their own with
    // a separate order.
    SceneObject& bubbles =
        ui::NewCanvas(scene, "BubblesCanvas", data.foundation, theme::order::World);
    SceneObject& popUps =
        ui::NewCanvas(scene, "TownPopUpsCanvas", data.foundation, theme::order::PopUps);
    // Shares overUI with the camera's scroll and with TouchInput, so that both go by the same
    // answer about where a touch began.
    scene.AddChild("PointerOverUI").Add<PointerOverUI>(signals.overUI);

    auto& touch =
        scene.AddChild("TouchInput")
            .Add<TouchInput>({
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
                .notices = economy.notices,
                .ignoredLayers = LayerMask{1} << CameraScrollBehaviour::dragLayer,
            });

    Canvas& bubbleCanvas = bubbles.Get<Canvas>();
    // Town, camera and canvas are held by reference, since the pool may build more bubbles long
    // after this function has returned.
    auto& pool = bubbles.Add<Pool>(
        {.name = "Notification", .build = [&town, &camera, &bubbleCanvas](SceneObject& object) {
             BuildBubble(object, town.buildings, camera, bubbleCanvas);
         }});
    // Makes six bubbles in advance, so the first notifications find them ready.
    for (int each = 0; each < bubblePool; ++each) pool.CreateObject();
    auto& tokens =
        scene.AddChild("TownTokens").Add<TokenDelivery>({economy.currencies, economy.flying});
    auto& manager = scene.AddChild("NotificationsManager")
                        .Add<NotificationsManager>({
                            .town = town,
                            .currencies = data.currencies,
                            .tokens = tokens,
                            .notices = economy.notices,
                            .server = server,
                            .notificationsPool = pool,
                            .buildingWhoseNotificationHasToBeTriggered =
                                signals.buildingWhoseNotifHasToBeTriggered,
                            .buildingThatWaitsConfirmation = signals.buildingUpgrading,
                        });
    using M = NotificationsManager;
    // From here the manager is tied to the life of a building: the list arrives, an upgrade
    // starts, then is cancelled, finished at once or confirmed, or loot is collected. The three
    // ways an upgrade ends all restart the building's countdown; cancelling and finishing at once
    // also send currencies flying, while a confirmation closes the waiting process.
    Listen(town.onUserBuildingsResponseReceived, manager, &M::SetNotifications);
    Listen(town.onBuildingJustStartedUpgradeProgress, manager,
           &M::RemoveBuildingsFromWaitingListIfStartUpgrading);
    Listen(town.onBuildingUpgradeCanceled, manager, &M::RestartCountdownOf);
    Listen(town.onBuildingUpgradeCanceled, manager, &M::ShowFlyingCurrenciesOnCancelUpgrade);
    Listen(town.onBuildingUpgradedInstantaneously, manager, &M::RestartCountdownOf);
    Listen(town.onBuildingUpgradedInstantaneously, manager,
           &M::ShowFlyingCurrenciesOnInstantUpgrade);
    Listen(town.onBuildingUpgradeConfirmed, manager, &M::RestartCountdownOf);
    Listen(town.onBuildingUpgradeConfirmed, manager, &M::FinishConfirmProcess);
    Listen(town.onBuildingLootCollected, manager, &M::UpdateJustCollectedBuildingNextCollectTimer);
    Listen(town.onBuildingLootCollected, manager, &M::ConcludeNotificationProcess);
    Listen(signals.onNotificationTriggered, manager, &M::TriggerNotification);
    BuildUpgrade({canvases.main, popUps, bubbles}, data, economy, server, signals, touch, camera,
                 links.tankFish);
    BuildFog({ground, canvases.main, popUps, bubbles, canvases.statusBar}, data, economy, server,
             signals, touch, *scroll, camera);
    // Connected after BuildUpgrade and BuildFog have run, so a listener they add to this event is
    // registered before the manager's.
    Listen(signals.onBuildingJustFinishedUpgrading, manager, &M::ABuildingJustFinishedUpgrading);
    AddLabels(ground, bubbles, camera, data, signals);
    // Moves orderCollect out of `links`, so it must not be read from there afterwards; tankFish
    // was already handed on above.
    BuildHerb(ground, bubbles, data, economy, signals, camera, touch,
              std::move(links.orderCollect));
    // Asked at the end, because the answer arrives through onFogInfoReceived: the ground, the wood
    // counter and the labels are listening by now, and none of them can miss it.
    server.FogInfo();

    // Filled by position, so the order here must match the fields of TownView; the events of the
    // same type could be swapped without an error from the compiler.
    return {camera,
            *scroll,
            touch,
            manager,
            signals.onOpenOrderBeard,
            signals.onHerbWasClicked,
            signals.onOpenFishLab,
            signals.onHideMainUiButtons,
            signals.onShowMainUiButtons};
}

}  // namespace brinvale
