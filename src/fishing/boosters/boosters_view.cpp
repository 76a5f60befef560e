/*
 * Builds the booster switches and the tutorial's overlay, and connects them to the fishing session
 * through events. The switches come first, because the manager and the tutorial both refer to
 * their objects, and the tutorial comes last, because it needs the manager too. The manager does
 * not open the tutorial itself: its request goes through a session event to the
 * MinitutorialsManager, whose open event starts the run. The end of the run is reported back to it
 * through boostersMinitutorialWasClosed.
 */
#include "fishing/boosters/boosters_view.h"

#include "economy/tutorials/minitutorials_manager.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "fishing/boosters/boosters_mini_tutorial.h"
#include "fishing/fishing_layout.h"
#include "fishing/fishing_needs.h"
#include "fishing/fishing_session.h"
#include "foundations/data/listen.h"
#include "foundations/foundation_data.h"
#include "foundations/kit/kit.h"
#include "foundations/kit/tags.h"
#include "model/account/account_data.h"
#include "model/fishing/fishing_data.h"
#include "model/shop/shop_data.h"
#include "model/startup/startup_data.h"
#include "server/operations/account.h"

namespace brinvale {
namespace {

constexpr float switchSize = 160;

// The tutorial dims the main interface, but neither the boosters nor a shop that they open.
constexpr int tutorialOrder = theme::order::Main + 1;
constexpr int boostersOrder = tutorialOrder + 1;

BoostersManager::Switch AddSwitch(SceneObject& column, std::string name, std::string_view icon) {
    SceneObject& object = column.AddChild(std::move(name), ui::Sized(switchSize, switchSize));
    // Hidden until the manager's Draw turns it on.
    object.SetActive(false);
    ui::Pressable(object);

    // Off and On lie over each other, and Draw shows exactly one of them. Neither needs hiding
    // here, since the whole switch is hidden until the first Draw.
    SceneObject& off = object.AddChild("Off", Placement::Fill(Insets::All(6)));
    ui::Icon(off, icon).SetColor(Color::Hex(0xD5DCE2));

    SceneObject& on = object.AddChild("On", Placement::Fill());
    // Negative insets carry the rays 56 beyond the switch on each side, so they measure 160 + 2 ×
    // 56 = 272 across.
    Image& rays = ui::Icon(on, "effects/rays", Placement::Fill(Insets::All(-56)));
    rays.SetColor(theme::sunshine);
    ui::Spin(rays.Object(), 14);
    ui::Icon(on, "ui/circle").SetColor(theme::sunshine);
    ui::Icon(on, icon);
    ui::GreenDot(on, "Tick", "icons/check", 60);

    // The values follow the order of Switch's fields, so On stands before Off although it was
    // built second.
    return {object, on, off,
            ui::AmountTag(object, Placement::At(anchors::bottom, {100, 50}, {0, -22})).text};
}

// The profile request is handed to CallAfter instead of being made on the spot, since the
// listeners for its answer are only connected further down.
void WireSwitches(BoostersManager& manager, const FishingNeeds& data, AccountOperations& account,
                  FishingSession& session) {
    // Only the profile tells how many fish the player has caught.
    manager.CallAfter(0, [&account] { account.ProfileGet(); });
    // Connected ahead of SetButtons, which listens to the same event. In that order, a recovered
    // account has minitutorialShown set before SetButtons tests it, and gets its switches from the
    // same response.
    Listen(data.account.onProfileGetResponseReceived, manager,
           &BoostersManager::PlayerProfileGetResponse);
    // SetButtons reads the counts and preferences afresh, so boosters bought in a shop show up
    // once it closes. The tutorial's own closing event is onPopUpClosed as well, so the switches
    // are also redrawn when it ends.
    for (GameEvent* countsMayDiffer :
         {&data.account.onProfileGetResponseReceived, &data.connection.userDataResponseEvent,
          &data.foundation.onScreenClosed, &data.foundation.onPopUpClosed})
        Listen(*countsMayDiffer, manager, &BoostersManager::SetButtons);

    // A catch is handled in two parts: this event sets the flag, and AttemptIsOver reads it once
    // the main buttons return. Closing the bait selection checks at once instead, because the
    // missing bait may have been all that held the tutorial back.
    Listen(data.fishing.onProceedButtonPressed, manager, &BoostersManager::FishWasLanded);
    Listen(session.showMainUIButtonsNowEvent, manager, &BoostersManager::AttemptIsOver);
    Listen(session.onBaitSelectionClosed, manager,
           &BoostersManager::FishHasBeenCaughtOrClosedBaitSelection);
}

/// Its child bobs along the way that it points.
Animator& AddArrow(SceneObject& parent) {
    // The tutorial moves and turns this outer object each frame while the clip moves only the
    // picture inside it, so the two do not overwrite each other.
    SceneObject& arrow = parent.AddChild("Arrow", ui::Sized(150, 150));
    Image& picture = ui::Icon(arrow, "icons/arrow_up");
    picture.SetColor(theme::sunshine);
    // One bob lasts 0.8 seconds, from -20 to 20 and back. The last key equals the first, so the
    // loop has no jump.
    const Clip::Track bob{property::AnchoredPosition(picture.Object(), property::Y),
                          {{0, -20}, {0.4f, 20}, {0.8f, -20}}};
    auto& animator = arrow.Add<Animator>();
    // The trigger must match the one that BoostersMiniTutorial::Enter sets.
    animator.AddState(
        {.name = "bob", .clip = {.tracks = {bob}, .loop = true}, .trigger = "vertical"});
    return animator;
}

Text& AddSpeech(SceneObject& parent) {
    SceneObject& panel =
        ui::Panel(parent, "Speech", theme::panel, Placement::Around({0.5f, 0.62f}, {980, 420}));
    SceneObject& icons =
        ui::Row(panel, "Icons", Placement::Around(anchors::top, {600, 170}), {.spacing = 0});
    for (const char* icon : {"icons/booster_weight", "icons/booster_bite", "icons/booster_speed"})
        ui::Icon(icons, icon, ui::Sized(170, 170));
    Text& text = ui::Label(panel, "", theme::fishing::speech, Placement::Fill({60, 100, 60, 80}));
    text.Object().name = "Dialog";
    // It quotes the player's name.
    text.SetLiteral(true);
    return text;
}

BoostersMiniTutorial& AddTutorial(SceneObject& canvas, BoostersManager& manager,
                                  const std::array<BoostersManager::Switch, 3>& switches,
                                  const FishingNeeds& data, FishingSession& session,
                                  std::function<void()> pressStart) {
    // The tutorial component sits on this holder and not on the content, which starts hidden. The
    // check of IsActiveAndEnabled before a run needs an object that is already active.
    SceneObject& holder = canvas.AddChild("BoostersTutorialHolder", Placement::Fill());
    SceneObject& content = holder.AddChild("BoostersTutorial", Placement::Fill());
    content.SetActive(false);
    content.Add<Image>({.color = colors::black.WithAlpha(0.6f)});

    Text& dialog = AddSpeech(content);
    // The label's parent is the speech panel, so the skip button is placed at the bottom of that
    // panel and not of the screen.
    const auto skip =
        ui::TextButton(*dialog.Object().Parent(), "SkipTutorial", theme::blue,
                       DictionaryKeys::player_profile_toturial_SKIP,
                       Placement::Around(anchors::bottom, theme::fishing::skipButton));
    // It takes the main button's placement, so the last step has the player press where the real
    // start button is. Enter hides it until that step.
    const auto start = ui::TextButton(content, "TutorialStart", theme::green,
                                      DictionaryKeys::mainUI_start_btn, fishing_layout::mainButton);
    start.label.SetFontSize(theme::largeButtonText.size);
    Animator& arrow = AddArrow(content);

    // Taken in the order of BoosterKind and followed by the start button, these match the values
    // of BoostersTutorialStep, by which ButtonOf indexes them.
    const auto buttonOf = [&](int index) { return &switches[index].object.Get<Button>(); };
    auto& tutorial = holder.Add<BoostersMiniTutorial>({
        .boostersManager = manager,
        .contentCanvasGroup = content.Add<CanvasGroup>(),
        .arrowTrans = arrow.Object(),
        .arrowAninm = arrow,
        .buttons = {buttonOf(0), buttonOf(1), buttonOf(2), &start.button},
        .dialog = dialog,
        .language = data.foundation.language,
        .username = data.account.playerUsername,
        .popUpOpen = data.foundation.onPopUpOpened,
        .popUpClosed = data.foundation.onPopUpClosed,
        .boostersMinitutorialWasClosed = session.boostersMinitutorialWasClosed,
    });
    manager.wasClicked.Add(tutorial, &BoostersMiniTutorial::OnBoosterWasClicked);
    skip.onClick.Add(tutorial, &BoostersMiniTutorial::Skip);
    start.onClick.Add(tutorial, &BoostersMiniTutorial::OnProceedBtnWasClicked);
    // Added after the tutorial's own handler, so that in this order the run is closed before the
    // start action happens.
    start.onClick.Add(tutorial, std::move(pressStart));
    return tutorial;
}

void QueueTutorial(BoostersMiniTutorial& tutorial, MinitutorialsManager& queue,
                   FishingSession& session) {
    constexpr TutorialTypes type = TutorialTypes::Boosters;
    Listen(session.mustShowMiniTutorial, queue, &MinitutorialsManager::OpenRequest, type);
    Listen(session.boostersMinitutorialWasClosed, queue, &MinitutorialsManager::Closed, type);
    // On a device where the tutorial was already shown, OnCreate has turned the holder off, so the
    // request is answered with Closed straight away.
    Listen(queue.OpenEvent(type), queue.Object(), [&tutorial, &queue] {
        // A stored request may outlive its need, and must not hold up the other prompts.
        tutorial.IsActiveAndEnabled() ? tutorial.StartTutorial() : queue.Closed(type);
    });
}

}  // namespace

void BuildBoosters(SceneObject& scene, SceneObject& column, const FishingNeeds& data,
                   AccountOperations& account, FishingSession& session,
                   MinitutorialsManager& tutorials, std::function<void()> pressStart) {
    // The column has a canvas of its own because the sort order that lifts it over the tutorial's
    // dark layer is set per canvas.
    column.Add<Canvas>({.sortOrder = boostersOrder});
    // The manager finds a switch by the value of its BoosterKind, so this order must stay Weight,
    // Bite, Speed.
    const std::array switches{AddSwitch(column, "WeightBooster", "icons/booster_weight"),
                              AddSwitch(column, "BiteBooster", "icons/booster_bite"),
                              AddSwitch(column, "SpeedBooster", "icons/booster_speed")};
    auto& manager = column.Add<BoostersManager>({
        .switches = switches,
        .boostersData = data.fishing.playerBoosters,
        .playerFishCaught = data.fishing.playerCaughtFish,
        .baitLeft = data.fishing.playerSelectedBait,
        .fishingGameStatusReference = data.foundation.fishingGameStatus,
        .shopTypeToBeShown = data.shop.shopTypeToBeShown,
        .showShopEvent = data.shop.showShopEvent,
        .mustShowMiniTutorial = session.mustShowMiniTutorial,
    });
    for (const BoosterKind kind : boosterKinds) {
        // The kind is captured by value, since the loop variable is gone by the time of a click.
        switches[static_cast<int>(kind)].object.Get<Button>().onClick.Add(
            manager, [&manager, kind] { manager.Clicked(kind); });
    }
    WireSwitches(manager, data, account, session);

    SceneObject& canvas = ui::NewCanvas(scene, "TutorialCanvas", data.foundation, tutorialOrder);
    QueueTutorial(AddTutorial(canvas, manager, switches, data, session, std::move(pressStart)),
                  tutorials, session);
}

}  // namespace brinvale
