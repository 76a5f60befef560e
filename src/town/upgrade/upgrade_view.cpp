/*
 * Builds the scene objects of the upgrade feature and connects them, while the behaviour lives in
 * the components they carry. BuildUpgrade makes the bar, the options of the selected building and
 * the pop-ups, then joins them by clicks and events. Requests to change an upgrade go out through
 * the server operations, and the outcome returns as a TownData event that bar, window, menu and
 * selection listen to. Bar and window share two TownSignals values, the upgrading building and
 * whether an upgrade runs. Town data, server and signals must outlive the scene, because
 * components and lambdas keep references to them.
 */
#include "town/upgrade/upgrade_view.h"

#include "economy/economy.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "foundations/data/listen.h"
#include "foundations/foundation_data.h"
#include "foundations/kit/kit.h"
#include "model/currencies/currencies_data.h"
#include "model/town/town_data.h"
#include "model/worldmap/worldmap_data.h"
#include "server/operations/town.h"
#include "town/buildings/track_3d_pos.h"
#include "town/info/info_screen.h"
#include "town/info/info_view.h"
#include "town/selection/touch_input.h"
#include "town/tank/manage_fish_tank.h"
#include "town/tank/tank_view.h"
#include "town/town_signals.h"
#include "town/upgrade/building_options_ui.h"
#include "town/upgrade/building_upgrade_window.h"
#include "town/upgrade/upgrade_bar.h"
#include "town/upgrade/upgrade_buttons.h"

namespace brinvale {
namespace {

using Dk = DictionaryKeys;

constexpr float optionsHeight = 330;
/// Clear of the button that goes back to fishing.
constexpr float optionsLift = 250;
constexpr float closeSize = 110;

// The pressable parts are handed back because BuildOptions does not know their targets, such as
// the pop-ups and the selection. BuildUpgrade connects them afterwards.
struct Options {
    BuildingOptionsUI& menu;
    ui::PressableWidget info;
    ui::PressableWidget upgrade;
    ui::PressableWidget cancel;
    ui::PressableWidget finish;
    ui::PressableWidget manage;
    ui::PressableWidget research;
    ui::PressableWidget close;
};

// The finish-now and cancel components sit on their own buttons and read the building from
// selectedBuildingEnum when they need it, so nothing here has to tell them which one is selected.
Options BuildOptions(SceneObject& main, const TownNeeds& data, TownOperations& server) {
    TownData& town = data.town;
    // The whole height down to the screen's edge slides, so that none of it shows once out.
    SceneObject& slider = main.AddChild(
        "BuildingOptions", Placement::At(anchors::bottom, {1000, optionsHeight + optionsLift}));
    UIAnimations& slide = ui::Sliding(slider, Positions::Bottom, true);
    // The panel takes the upper 330 of the slider's 580, which leaves the 250 of optionsLift empty
    // beneath it.
    SceneObject& panel = ui::Panel(slider, "Panel", theme::panel,
                                   Placement::At(anchors::top, {1000, optionsHeight}));
    SceneObject& column = ui::Column(panel, "Column", Placement::Fill(Insets::All(36)));
    auto& buttonGroup = column.Add<CanvasGroup>();
    // Clear of the cross in the corner.
    SceneObject& heading = ui::Row(column, "Heading", ui::Sized(0, 80),
                                   {.padding = {0, 0, closeSize, 0}, .spacing = theme::gap});
    Text& name = ui::Label(heading, "", theme::heading.Colored(theme::navy).OneLine());
    ui::Spacer(heading);
    Text& level = ui::Label(heading, "", theme::body.Colored(theme::slate).OneLine());
    SceneObject& buttons = ui::Row(column, "Buttons", ui::Sized(0, theme::buttonSize.y));
    // Three fit side by side: info, cancel and finish-now.
    const Placement third = ui::Sized(290, theme::buttonSize.y);
    // The column is 1000 less two insets of 36, so 928 wide; three buttons take 870 and leave 58
    // for the gaps. The spacers at both ends keep a smaller number in the middle.
    ui::Spacer(buttons);
    const auto info = ui::TextButton(buttons, "InfoButton", theme::blue, Dk::brinvale_Info, third);
    const auto upgrade =
        ui::TextButton(buttons, "UpgradeButton", theme::green, Dk::brinvale_upgrade, third);
    const auto cancel =
        ui::TextButton(buttons, "CancelButton", theme::red, Dk::brinvale_cancel, third);
    const auto finish = ui::PriceButton(buttons, "FinishButton", theme::gold, "icons/gold", third);
    const auto manage = ui::TextButton(buttons, "ManageButton", theme::blue,
                                       Dk::fishtank_options_btn_manage, third);
    const auto research =
        ui::TextButton(buttons, "ResearchButton", theme::blue, Dk::brinvale_research, third);
    ui::Spacer(buttons);
    // The back gesture presses it too.
    const auto close = ui::CloseButton(
        panel, Placement::Around(anchors::topRight, Vector2(closeSize), {-40, -40}));

    auto& finishNow = finish.object.Add<FinishNowButton>({
        .buildings = town.buildings,
        .selectedBuilding = town.selectedBuildingEnum,
        .priceText = finish.label,
        .playerGold = data.currencies.playerGold,
        .onOpenGoldStore = &data.openGoldStore,
        .server = server,
    });
    finish.onClick.Add(finishNow, &FinishNowButton::ButtonPressed);
    auto& cancelling = cancel.object.Add<CancelButton>(
        {town.buildings, town.selectedBuildingEnum, data.foundation.simpleDialogData, server});
    cancel.onClick.Add(cancelling, &CancelButton::ButtonPressed);
    // Without this reply CancelButton would go on ignoring a second cancel of the same building.
    Listen(town.onBuildingUpgradeCanceled, cancelling, &CancelButton::Cancelled);

    // A separate child of main, beside the slider and not within it, so the component's object is
    // not part of what slides.
    auto& menu = main.AddChild("BuildingOptionsUI")
                     .Add<BuildingOptionsUI>({
                         .animatedArea = slide,
                         .selectedBuildingEnum = town.selectedBuildingEnum,
                         .buildings = town.buildings,
                         .buildingName = name,
                         .buildingLevel = level,
                         .infoButton = info.object,
                         .upgradeBtn = upgrade.object,
                         .cancelBtn = cancel.object,
                         .finishBtn = finish.object,
                         .manageBtn = &manage.object,
                         .finishNow = finishNow,
                         .language = data.foundation.language,
                         .researchBtn = &research.object,
                         .buttonGroup = &buttonGroup,
                     });
    // The values follow the order of the struct's fields. The widgets after the menu share one
    // type there, so two that are swapped could still compile and connect the wrong clicks.
    return {menu, info, upgrade, cancel, finish, manage, research, close};
}

StatRow Stat(SceneObject& parent, int index) {
    SceneObject& row = ui::Row(parent, "Stat" + std::to_string(index), ui::Sized(0, 70));
    Text& title = ui::Label(row, "", theme::body.Colored(theme::navy).OneLine());
    ui::Spacer(row);
    Text& value = ui::Label(row, "", theme::body.Colored(theme::deepSea).OneLine());
    return {row, title, value};
}

RequirementRow Requirement(SceneObject& parent, int index) {
    Text& text = ui::Label(parent, "", theme::body, ui::Sized(0, 64));
    text.Object().name = "Requirement" + std::to_string(index);
    return {text.Object(), text};
}

/// An icon and an amount.
Text& Cost(SceneObject& parent, const std::string& name, std::string_view icon) {
    SceneObject& row = ui::Row(parent, name, ui::Sized(260, 80));
    ui::Icon(row, icon, ui::Sized(80, 80));
    // Only the label is returned. Its parent is the row that holds icon and amount, and
    // BuildWindow relies on that to reach the whole wood cost.
    return ui::Label(row, "", theme::heading.Colored(theme::navy).OneLine());
}

// Lays the window out in the order of the calls: picture, time, stats, costs, requirements, with
// the two ways to start the upgrade in the footer. The texts left empty are for
// BuildingUpgradeWindow to fill, so it is given a reference to each of them.
BuildingUpgradeWindow& BuildWindow(SceneObject& popUps, const TownNeeds& data,
                                   const Economy& economy, TownOperations& server,
                                   TownSignals& signals) {
    TownData& town = data.town;
    const auto popUp = ui::PopUp(popUps, "UpgradeWindow", "");
    Image& picture = ui::Icon(popUp.body, "", ui::Sized(0, 360));
    SceneObject& time = ui::Row(popUp.body, "Time", ui::Sized(0, 70));
    ui::Spacer(time);
    ui::Icon(time, "icons/clock", ui::Sized(64, 64));
    Text& timeText = ui::Label(time, "", theme::body.Colored(theme::navy).OneLine());
    ui::Spacer(time);
    SceneObject& stats =
        ui::Column(popUp.body, "Stats", ui::Sized(0, 300), {.spacing = 6, .stretch = true});
    // Braced initialisers run from left to right, so the rows enter the column in the order 0 to
    // 3. A change of statRows needs a matching change here.
    std::array<StatRow, BuildingUpgradeWindow::statRows> rows{Stat(stats, 0), Stat(stats, 1),
                                                              Stat(stats, 2), Stat(stats, 3)};
    SceneObject& costs = ui::Row(popUp.body, "Costs", ui::Sized(0, 90));
    ui::Spacer(costs);
    Text& bucks = Cost(costs, "Bucks", "icons/bucks");
    Text& wood = Cost(costs, "Wood", "icons/wood");
    ui::Spacer(costs);
    SceneObject& needs =
        ui::Column(popUp.body, "Requirements", ui::Sized(0, 136), {.spacing = 8, .stretch = true});
    std::array<RequirementRow, 2> requirements{Requirement(needs, 1), Requirement(needs, 2)};

    const auto upgrade =
        ui::TextButton(popUp.footer, "Upgrade", theme::green, Dk::brinvale_upgrade);
    const auto instant = ui::PriceButton(popUp.footer, "Instant", theme::gold, "icons/gold");
    auto& window = popUp.holder.Add<BuildingUpgradeWindow>({
        .currentLanguage = data.foundation.language,
        .simpleDialogData = data.foundation.simpleDialogData,
        .onOpenGoldStore = data.openGoldStore,
        .exchanger = economy.exchanger,
        .server = server,
        .reads = {.buildings = town.buildings,
                  .fishLabList = data.worldmap.fishLabList,
                  .selectedBuilding = town.selectedBuildingEnum,
                  .currentlyUpgradingBuilding = signals.buildingUpgrading,
                  .isProgressBarUpgrading = signals.currentlyUpgrading,
                  .currencies = data.currencies},
        .window = {.popUp = popUp.animations,
                   .buildingImage = picture,
                   .titleText = popUp.title,
                   .remainingTimeText = timeText,
                   .stats = rows,
                   .requirements = requirements},
        .costs = {.reqBucksText = bucks,
                  .woodRequirement = *wood.Object().Parent(),
                  .reqWoodText = wood,
                  .goldPriceText = instant.label},
    });
    upgrade.onClick.Add(window, &BuildingUpgradeWindow::Upgrade);
    instant.onClick.Add(window, &BuildingUpgradeWindow::UpgradeInstantaneously);
    popUp.close.onClick.Add(window, &BuildingUpgradeWindow::CloseWindow);
    // Both outcomes, finished at once or started, count as the answer to the window's request. The
    // lambda keeps a reference to the window, so it must not outlive it.
    Listen(town.onBuildingUpgradedInstantaneously, window.Object(),
           [&window](BuildingsEnum building) { window.Answered(building); });
    Listen(town.onBuildingJustStartedUpgradeProgress, window.Object(),
           [&window](BuildingsEnum building) { window.Answered(building); });
    Listen(town.onBuildingUpgradedInstantaneously, window,
           &BuildingUpgradeWindow::WaitingInstantResponseToStartUpgrading);
    return window;
}

// The UpgradeBar component goes on the holder, which stays active, while the bar object below it
// is switched on and off. The countdown and the fade-out therefore do not run on the object they
// hide.
UpgradeBar& BuildBar(SceneObject& world, const TownNeeds& data, TownSignals& signals,
                     Camera& camera) {
    TownData& town = data.town;
    SceneObject& holder = world.AddChild("UpgradeBarHolder", Placement::Fill());
    SceneObject& bar = holder.AddChild(
        "UpgradeBar",
        {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0.5f, 0}, .size = {360, 80}});
    // Starts transparent, as Fade(true) rises from 0, and lets touches through to what lies under
    // it.
    auto& fade = bar.Add<CanvasGroup>({.alpha = 0, .blocksTouches = false});
    const ui::BarWidget progress =
        ui::IconBar(bar, "Progress", theme::green.color, "icons/clock", Placement::Fill(), 90);
    auto& tracker = bar.Add<Track3dPosToUIPos>({camera, world.Get<Canvas>()});
    // StopDecreasing takes an active object for a bar on show, so starting inactive avoids a
    // fade-out when no upgrade is running at the first check.
    bar.SetActive(false);
    return holder.Add<UpgradeBar>({
        .progressBarGO = bar,
        .fade = fade,
        .buildings = town.buildings,
        .buildingUpgrading = signals.buildingUpgrading,
        .currentlyUpgrading = signals.currentlyUpgrading,
        .bar3DPosTracker = tracker,
        .progressText = progress.label,
        .currentLanguage = data.foundation.language,
        .fillBar = progress.fill,
        .onBuildingJustFinishedUpgrading = signals.onBuildingJustFinishedUpgrading,
    });
}

}  // namespace

void BuildUpgrade(const UpgradeCanvases& canvases, const TownNeeds& data, const Economy& economy,
                  TownOperations& server, TownSignals& signals, TouchInput& touch, Camera& camera,
                  const TankFishMaker& tankFish) {
    TownData& town = data.town;
    UpgradeBar& bar = BuildBar(canvases.world, data, signals, camera);
    // The first event covers an upgrade already running when the buildings arrive, the second one
    // that has just started; both set the bar up anew from the building records.
    Listen(town.onUserBuildingsResponseReceived, bar, &UpgradeBar::CheckAtBeginning);
    Listen(town.onBuildingJustStartedUpgradeProgress, bar, &UpgradeBar::CheckAtBeginning);
    // Both events carry a building, and the bar ignores them unless it is the one being counted
    // down.
    Listen(town.onBuildingUpgradedInstantaneously, bar, &UpgradeBar::StopIfItsBuilding);
    Listen(town.onBuildingUpgradeCanceled, bar, &UpgradeBar::StopIfItsBuilding);
    Listen(data.foundation.onAppLoosedFocus, bar, &UpgradeBar::StopUpgradeBarWhenLoseFoucs);

    // BuildOptions puts the finish-now press on its button before Deselect is added to the same
    // click further down. The press reads the selected building, so it has to run while there
    // still is one.
    const Options options = BuildOptions(canvases.main, data, server);
    BuildingUpgradeWindow& window = BuildWindow(canvases.popUps, data, economy, server, signals);
    options.upgrade.onClick.Add(window, &BuildingUpgradeWindow::OpenWindowUpgradePopUp);
    InfoScreen& info = BuildInfo(canvases.popUps, data, server, touch);
    options.info.onClick.Add(info, &InfoScreen::OpenPopUp);
    PopUp_ManageFishTank& tank = BuildFishTank(canvases.popUps, data, economy, server, tankFish);
    options.manage.onClick.Add(tank, &PopUp_ManageFishTank::PopUp);
    // No pop-up is built for research here; the click only raises a signal for whoever listens.
    // The lambda holds signals by reference.
    options.research.onClick.Add(touch, [&signals] { signals.onOpenFishLab.Raise(); });

    options.close.onClick.Add(touch, &TouchInput::Deselect);
    // The selection closes once the building's state has changed under it.
    options.finish.onClick.Add(touch, &TouchInput::Deselect);
    Listen(town.onBuildingUpgradedInstantaneously, touch, &TouchInput::Deselect);
    Listen(signals.onBuildingJustFinishedUpgrading, touch, &TouchInput::Deselect);
    Listen(town.onBuildingUpgradeCanceled, touch, &TouchInput::Deselect);
    Listen(town.onBuildingJustStartedUpgradeProgress, touch,
           &TouchInput::DeactivateIfUpgradedIsSelected);
    // An initializer list cannot hold references, hence the pointers. Any further event that takes
    // no argument and must bring the menu up to date can join this list.
    for (GameEvent* changed : std::initializer_list<GameEvent*>{
             &town.onUserBuildingsResponseReceived, &town.onBuildingJustStartedUpgradeProgress,
             &town.onBuildingUpgradeConfirmed})
        Listen(*changed, options.menu, &BuildingOptionsUI::Refresh);
}

}  // namespace brinvale
