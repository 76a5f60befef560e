/*
 * Builds everything the fog needs in the scene and ties it to the town's events. BuildFog makes
 * the clouds, the explore button, its pop-up and the tutorial, with helpers that return the parts
 * they build so that components can be given references to them. After that, events do the work:
 * onFogInfoReceived refreshes what is shown, while onFogHasBeenRemoved melts a bank, closes the
 * pop-up, glides the camera and launches the tutorial. The tutorial's hide and show signals in
 * turn switch the explore button.
 */
#include "town/fog/fog_view.h"

#include "economy/economy.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundations/data/listen.h"
#include "foundations/foundation_data.h"
#include "foundations/kit/kit.h"
#include "model/account/account_data.h"
#include "model/currencies/currencies_data.h"
#include "model/town/town_data.h"
#include "server/operations/town.h"
#include "town/buildings/track_3d_pos.h"
#include "town/camera/camera_scroll_behaviour.h"
#include "town/fog/clouds.h"
#include "town/fog/explore_pop_up.h"
#include "town/fog/new_buildings_tutorial.h"
#include "town/fog/tutorial_veil.h"
#include "town/selection/touch_input.h"
#include "town/town_signals.h"

namespace brinvale {
namespace {

using Dk = DictionaryKeys;

// How far the dark reaches below the status bar while it thins out to nothing.
constexpr float statusBarFade = 90;

/// A button that stands for one way to explore: what it asks, and how much.
struct OptionWidget {
    ui::PressableWidget button;
    Text& title;
    Text& amount;
    Image& icon;
};

// Lays out one option as a pressable card with its title on the left and its icon and amount on
// the right. Both texts start empty, and SetFogInfo fills them when a reply comes.
OptionWidget Option(SceneObject& body, const std::string& name, std::string_view icon) {
    SceneObject& card = ui::Panel(body, name, theme::card, ui::Sized(0, 150));
    const ui::PressableWidget button = ui::Pressable(card);
    SceneObject& row = ui::Row(card, "Row", Placement::Fill(Insets::Symmetric(40, 10)));
    Text& title = ui::Label(row, "", theme::body.Colored(theme::navy).OneLine());
    ui::Spacer(row);
    Image& picture = ui::Icon(row, icon, ui::Sized(80, 80));
    Text& amount = ui::Label(row, "", theme::heading.OneLine());
    // Follows the order of the struct's fields, in which the amount comes before the icon, not the
    // order on screen.
    return {button, title, amount, picture};
}

PopUp_ExploreYourBrinvale& BuildPopUp(SceneObject& popUps, const TownNeeds& data,
                                      const Economy& economy, TownOperations& server) {
    const auto popUp = ui::PopUp(popUps, "Explore", Dk::explore_brin_vale_title);
    ui::Label(popUp.body, Dk::explore_brin_vale_subtitle, theme::body.Colored(theme::slate),
              ui::Sized(0, 80));
    const OptionWidget goal = Option(popUp.body, "Option1", "icons/stars");
    // The bucks icon is only a start: SetFogInfo sets the sprite again to suit a price in bucks or
    // gold. The other two options keep the icons given here.
    const OptionWidget pay = Option(popUp.body, "Option2", "icons/bucks");
    const OptionWidget pearls = Option(popUp.body, "Option3", "icons/pearls");
    // Added after the three cards, because its Config binds references to their texts and icon.
    auto& explore = popUp.holder.Add<PopUp_ExploreYourBrinvale>({
        .popUpAnimations = popUp.animations,
        .option1Text = goal.title,
        .option1Progress = goal.amount,
        .option2TitleText = pay.title,
        .option2CurrencyAmount = pay.amount,
        .currencyIcon = pay.icon,
        .option3TitleText = pearls.title,
        .option3AmountText = pearls.amount,
        .fogInfo = data.town.fogInfo,
        .currentLanguage = data.foundation.language,
        .currencies = data.currencies,
        .openGoldStoreEvent = data.openGoldStore,
        .exchanger = economy.exchanger,
        .notices = economy.notices,
        .server = server,
    });
    // Coloured once here, since SetFogInfo paints option 1's title green or red and leaves its
    // progress alone. For the other two options it is the amount that changes colour.
    goal.amount.SetColor(theme::navy);
    goal.button.onClick.Add(explore, &PopUp_ExploreYourBrinvale::ExploreOption1);
    pay.button.onClick.Add(explore, &PopUp_ExploreYourBrinvale::ExploreOption2);
    pearls.button.onClick.Add(explore, &PopUp_ExploreYourBrinvale::ExploreOption3);
    // The close button takes the same path as a finished removal, so ClosePopUp is the one place
    // where the pop-up is put away.
    popUp.close.onClick.Add(explore, &PopUp_ExploreYourBrinvale::ClosePopUp);
    return explore;
}

/// The model's `arrow` anchor over the building of a plot, if it has one.
SceneObject* ArrowOver(SceneObject& ground, std::string_view building) {
    // For "fish_lab" this looks for "plot_fish_lab" and then for "arrow" beneath it. Either may be
    // absent; LaunchTutorial then keeps its arrow hidden.
    SceneObject* plot = ground.FindDescendant("plot_" + std::string(building));
    return plot ? plot->FindDescendant("arrow") : nullptr;
}

/// What lets the building of a plot stand above the tutorial's dark.
BuildingAboveVeil* AboveVeil(SceneObject& ground, std::string_view building) {
    // Each call adds a component to the plot, so it should run once for a building.
    // SetSortingOrders skips a null result.
    SceneObject* plot = ground.FindDescendant("plot_" + std::string(building));
    return plot ? &plot->Add<BuildingAboveVeil>() : nullptr;
}

/// Over the counters of the status bar, and under its wood counter, which the sawmill's tutorial
/// names.
CanvasGroup& StatusBarDarkBackground(SceneObject& canvas) {
    // Without a status bar the dark fills the whole canvas instead.
    SceneObject* bar = canvas.FindDescendant("StatusBar");
    SceneObject& dark =
        (bar ? *bar : canvas).AddChild("StatusBarDarkBackground", Placement::Fill());
    dark.Add<Image>({.color = colors::black});
    // It thins out below the bar rather than ending at an edge.
    dark.AddChild("Fade", Placement::Between({0, 0}, {1, 0}, {.bottom = -statusBarFade}))
        .Add<Image>({.color = colors::black,
                     .bottomTint = colors::white.WithAlpha(0),
                     .takesTouches = false});
    // The dark is added after the bar's own children and would cover them all. Taking the wood
    // counter's index puts it just beneath that counter: with the counter at 3, the dark becomes 3
    // and the counter moves up to 4.
    if (SceneObject* wood = dark.Parent()->FindChild("WoodCounter"))
        dark.SetSiblingIndex(wood->SiblingIndex());
    // The group sits on the parent, so one alpha fades both the dark and its lower edge.
    // LaunchTutorial reaches the object through this group to switch it on.
    auto& group = dark.Add<CanvasGroup>({.alpha = 0});
    dark.SetActive(false);
    return group;
}

// Builds the tutorial's arrow, panel and veils, all hidden, and the manager that shows them.
// Nothing appears until LaunchTutorial activates them and its fade raises their alpha.
newBuildingsMinitutorialManager& BuildTutorial(const FogPlaces& places, const TownNeeds& data,
                                               TouchInput& touch, CameraScrollBehaviour& scroll,
                                               Camera& camera, TownSignals& signals) {
    SceneObject& main = places.main;
    // Over the building's bubble, bobbing.
    SceneObject& arrow = places.world.AddChild(
        "TutorialArrow",
        {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0.5f, -1.2f}, .size = {130, 160}});
    // The arrow's pivot lies 1.2 heights below its foot, which lifts it 1.2 * 160 = 192 units
    // above the tracked point. It lets touches through, so it never keeps a tap from the building
    // under it.
    arrow.Add<CanvasGroup>({.alpha = 0, .blocksTouches = false});
    SceneObject& tip = ui::Icon(arrow, "icons/arrow_up").Object();
    // The icon points up, so half a turn makes it point down at the building. The turn and the
    // pulse act on this child, leaving the parent's transform to the tracker.
    tip.SetLocalEulerAngles({0, 0, 180});
    ui::Pulse(tip, 0.12f, 0.9f);
    auto& arrowTracker = arrow.Add<Track3dPosToUIPos>({camera, places.world.Get<Canvas>()});
    arrow.SetActive(false);
    // At the foot, where the town's own buttons step aside for it: the new building and its
    // arrow stand near the top once the camera has glided to them.
    SceneObject& panel = ui::Panel(main, "NewBuildingsTutorial", theme::panel,
                                   Placement::At(anchors::bottom, {1000, 330}, {0, 60}));
    auto& group = panel.Add<CanvasGroup>({.alpha = 0});
    // The whole panel is the button: a tap anywhere on it closes the tutorial.
    const ui::PressableWidget tap = ui::Pressable(panel);
    SceneObject& row = ui::Row(panel, "Row", Placement::Fill(Insets::All(36)));
    ui::Icon(row, "town/herb", ui::Sized(240, 240));
    Text& description = ui::Label(row, "", theme::body.Colored(theme::navy), ui::Sized(640, 250));
    panel.SetActive(false);
    // The veil hangs under the ground, not a canvas, so it darkens the map while buildings with a
    // raised sorting order can stand out from it.
    auto& veil = places.ground.AddChild("MapDarkBackground").Add<MapVeil>();
    veil.Object().SetActive(false);
    // Comes last, because its Config takes references to the parts made above. The arrow anchors
    // and the building components may be null, which the manager checks for.
    auto& tutorial =
        main.AddChild("NewBuildingsTutorialManager")
            .Add<newBuildingsMinitutorialManager>({
                .mascotPanel = panel,
                .mascotCanvasGroup = group,
                .description = description,
                .fogInfo = data.town.fogInfo,
                .playerUsername = data.account.playerSettings.Username,
                .language = data.foundation.language,
                .cameraScrollBehaviour = scroll,
                .touchInput = touch,
                .arrowTracker = arrowTracker,
                .fishLabArrowPos = ArrowOver(places.ground, "fish_lab"),
                .sawmillArrowPos = ArrowOver(places.ground, "sawmill"),
                .onHideMainUiButtons = signals.onHideMainUiButtons,
                .onShowMainUiButtons = signals.onShowMainUiButtons,
                .mapDarkBackgroundRenderer = veil,
                .stautsBarDarkBackgroundCanvasGroup = StatusBarDarkBackground(places.statusBar),
                .fishLabSprite = AboveVeil(places.ground, "fish_lab"),
                .sawMill = AboveVeil(places.ground, "sawmill"),
                .woodStorage = AboveVeil(places.ground, "wood_storage"),
            });
    tap.onClick.Add(tutorial, &newBuildingsMinitutorialManager::Close);
    return tutorial;
}

}  // namespace

// Call it once the ground has its plots and cloud banks, since they are looked up by name while
// building. The data, server and signals are kept by reference in components and listeners, so
// they must live as long as these do.
void BuildFog(const FogPlaces& places, const TownNeeds& data, const Economy& economy,
              TownOperations& server, TownSignals& signals, TouchInput& touch,
              CameraScrollBehaviour& scroll, Camera& camera) {
    TownData& town = data.town;
    SceneObject& ground = places.ground;

    auto& clouds = ground.AddChild("CloudsSystem")
                       .Add<CloudsSystem>({
                           .disolveCloudGO1 = ground.FindDescendant("CloudBank1"),
                           .disolveCloudGO2 = ground.FindDescendant("CloudBank2"),
                           .removeEffectClouds = ground.FindDescendant("CloudPuff"),
                           .fogInfo = town.fogInfo,
                           .cloudHasDisolved = signals.cloudHasDisolved,
                       });
    // Sets the banks for the layer already known, without waiting for the first reply.
    clouds.Show();
    Listen(town.onFogInfoReceived, clouds, &CloudsSystem::Show);
    // DisolveCloud picks the bank by the new layer, so fog_layer must already have moved on when
    // this event is raised: at 1 the first bank melts, at 2 the second.
    Listen(town.onFogHasBeenRemoved, clouds, &CloudsSystem::DisolveCloud);
    // The buildings are asked for again only once the bank has gone, not when the layer is
    // removed.
    Listen(signals.cloudHasDisolved, clouds.Object(), [&server] { server.UserBuildings(); });

    // The explore button floats at the edge of the fog, across the middle of the screen.
    SceneObject& holder = places.world.AddChild("ExploreHolder", Placement::Fill());
    SceneObject& anchor =
        holder.AddChild("Explore", {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .size = {460, 160}});
    // The button is a child of the anchor because two things switch it. The layer switches the
    // anchor and the tutorial's signals switch the button, so it shows only when both allow it,
    // and neither undoes the other.
    const auto button = ui::TextButton(anchor, "ExploreButton", theme::blue,
                                       Dk::explore_brin_vale_title, Placement::Fill());
    // Off the top of the screen, as on a first visit, it waits under the status bar.
    auto& tracker = anchor.Add<Track3dPosToUIPos>(
        {camera, places.world.Get<Canvas>(), theme::statusBarHeight + theme::margin});
    // These captures name references, so they bind to the objects themselves and stay valid after
    // BuildFog returns. Layer 0 follows "explore_layer0" and layer 1 "explore_layer1"; from layer
    // 2 on the anchor is hidden. If no such edge is found, the tracker keeps its last target.
    const auto place = [&town, &anchor, &tracker, &ground] {
        const int layer = town.fogInfo.fog_layer;
        anchor.SetActive(layer < 2);
        if (SceneObject* edge =
                ground.FindDescendant("explore_layer" + std::to_string(std::clamp(layer, 0, 2))))
            tracker.SetVerticalTargetTransform(*edge);
    };
    // Run once by hand for the present layer, then again on either fog event.
    place();
    Listen(town.onFogInfoReceived, holder, place);
    Listen(town.onFogHasBeenRemoved, holder, place);
    // It steps aside while the tutorial shows what the fog hid.
    Listen(signals.onHideMainUiButtons, holder,
           [&button = button.object] { button.SetActive(false); });
    // The capture binds the button's scene object, because the local widget is gone once BuildFog
    // returns.
    Listen(signals.onShowMainUiButtons, holder,
           [&button = button.object] { button.SetActive(true); });

    PopUp_ExploreYourBrinvale& explore = BuildPopUp(places.popUps, data, economy, server);
    button.onClick.Add(explore, &PopUp_ExploreYourBrinvale::PopUp);
    // This is how the answer to PopUp's request gets back to it; the same event also serves the
    // clouds, the button and the camera.
    Listen(town.onFogInfoReceived, explore, &PopUp_ExploreYourBrinvale::SetFogInfo);
    Listen(town.onFogHasBeenRemoved, explore, &PopUp_ExploreYourBrinvale::FogHasBeenRemoved);

    // Fresh info changes only the limit and leaves the rig where it is. A removal, below, also
    // locks scrolling and starts the glide to the new ground.
    Listen(town.onFogInfoReceived, scroll, &CameraScrollBehaviour::SetLimitAccordingToCurrentLayer);
    Listen(town.onFogHasBeenRemoved, scroll, &CameraScrollBehaviour::CenterCameraAtNewBuildings);

    newBuildingsMinitutorialManager& tutorial =
        BuildTutorial(places, data, touch, scroll, camera, signals);
    Listen(town.onFogHasBeenRemoved, tutorial, &newBuildingsMinitutorialManager::LaunchTutorial);
    // Choosing a building or getting a notification ends the tutorial too. Both can come when none
    // is open, and Close then returns at once.
    Listen(signals.onSelectedBuilding, tutorial, &newBuildingsMinitutorialManager::Close);
    Listen(signals.onNotificationTriggered, tutorial, &newBuildingsMinitutorialManager::Close);
}

}  // namespace brinvale
