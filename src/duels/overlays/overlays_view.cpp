/*
 * Lays out what a duel adds to the top bar, the two rails and the overlay, and connects each
 * component to the events that drive it. The small helpers create scene objects and hand back
 * references to the parts that change later. Each builder then makes the objects first, next the
 * component that holds references to them, and last the subscriptions, because each step needs the
 * result of the one before. Nothing is remembered here between calls: once built, the screen
 * changes through duel, fishing, focus and attempt events that call the components' methods.
 */
#include "duels/overlays/overlays_view.h"

#include "duels/clips.h"
#include "duels/overlays/duel_top_status.h"
#include "duels/overlays/status_bar_duel.h"
#include "foundations/data/listen.h"
#include "foundations/foundation_data.h"
#include "foundations/kit/kit.h"
#include "model/duels/duels_data.h"
#include "model/fishing/fishing_data.h"

namespace brinvale {
namespace {

using enum DictionaryKeys;

constexpr Color darkBar{0.03f, 0.12f, 0.2f, 0.94f};

// The two parts of a score plate that are repainted as the scores change. The image sits on the
// plate's own object and the lettering on its child.
struct Plate {
    Image& background;
    Text& score;
};

Plate AddPlate(SceneObject& row, const std::string& name) {
    SceneObject& plate = row.AddChild(name, ui::Sized(260, 130));
    Image& skin = ui::Skin(plate, theme::duels::scorePlate);
    Text& score = ui::Label(plate, "0", theme::duels::score);
    // The label is made without a name of its own. Both plates end up with a child called "Score",
    // so a lookup has to go through "PlayerScore" or "OpponentScore".
    score.Object().name = "Score";
    return {skin, score};
}

DuelFishRow AddFishRow(SceneObject& column, const std::string& name,
                       const DuelFishMaker& liveFish) {
    SceneObject& row = column.AddChild(name, ui::Sized(0, 118));
    Image& plate = ui::Skin(row, theme::duels::scorePlate);
    // The fish takes no more than its room, so that long names keep a readable size.
    SceneObject& place = row.AddChild("Fish", Placement::At(anchors::left, {160, 100}, {12, 0}));
    // The left inset of 170 leaves the left of the row to the fish, whose room is 160 wide. The
    // insets of 6 and 10 leave 102 of the row's 118, exactly the two labels of 50 and 52 without
    // spacing, so a change to one of these heights needs a change to another.
    SceneObject& texts = ui::Column(row, "Texts", Placement::Fill({170, 6, 12, 10}),
                                    {.spacing = 0, .stretch = true});
    Text& fishName = ui::Label(texts, "", theme::tinyCaption, ui::Sized(0, 50));
    Text& stars = ui::Label(texts, "", theme::duels::fishStars, ui::Sized(0, 52));
    stars.Object().name = "Stars";
    return {liveFish(place), plate, fishName, stars};
}

ActiveDuelMainUIMiddleScreenManager& AddMiddlePanels(SceneObject& top, const DuelsNeeds& data,
                                                     const DuelFishMaker& liveFish) {
    SceneObject& panels = ui::Row(
        top, "DuelFishes",
        Placement::Top(250, {theme::margin, theme::statusBarHeight + 215, theme::margin, 0}),
        {.spacing = 24, .stretch = true, .equalShares = true});
    // Two rows of 118 and the gap of 10 take 246 of the column's 250, so a third row would not
    // fit.
    SceneObject& player =
        ui::Column(panels, "PlayerFishes", ui::Sized(500, 250), {.spacing = 10, .stretch = true});
    SceneObject& opponent =
        ui::Column(panels, "OpponentFishes", ui::Sized(500, 250), {.spacing = 10, .stretch = true});
    // The rows carry no side and their names repeat, so the index alone tells them apart: 0 and 1
    // are the player's, 2 and 3 the opponent's.
    const std::array<DuelFishRow, 4> rows{
        AddFishRow(player, "Fish1", liveFish), AddFishRow(player, "Fish2", liveFish),
        AddFishRow(opponent, "Fish1", liveFish), AddFishRow(opponent, "Fish2", liveFish)};

    SceneObject& waiting = ui::Panel(top, "WaitingForOpponent", theme::rounded, Placement::Fill(),
                                     Color{0, 0, 0, 0.55f});
    // By now `top` already holds the scores, the catch message and the fish panels. First place
    // among the siblings puts this darkening panel under them although it is added last.
    waiting.SetSiblingIndex(0);
    // Under the fish panels and above the casting target, which would show through the ring.
    ui::LoadingIcon(waiting, 160)
        .Frame()
        .Place(Placement::Around(anchors::top, {160, 160}, {0, -theme::statusBarHeight - 600}));
    ui::Label(waiting, DictionaryKeys::matchmaking_remaining_timer_waiting_for_opponent,
              theme::duels::waiting,
              Placement::At(anchors::top, {900, 120}, {0, -theme::statusBarHeight - 700}));
    // The manager sits on `top` and not on the panels or the waiting screen, so switching either
    // of those off leaves it running.
    return top.Add<ActiveDuelMainUIMiddleScreenManager>({data, rows, panels, waiting});
}

struct BarSide {
    Image& avatar;
    Image& flag;
    Text& name;
};

BarSide AddBarSide(SceneObject& row, const std::string& name, bool mirrored) {
    SceneObject& side =
        ui::Row(row, name, ui::Sized(500, theme::statusBarHeight - 20),
                {.spacing = 14, .alignment = mirrored ? anchors::right : anchors::left});
    Image& avatar = ui::Icon(side, "", ui::Sized(120, 120));
    SceneObject& texts = ui::Column(
        side, "Texts", ui::Sized(340, 130),
        {.spacing = 4, .alignment = mirrored ? anchors::right : anchors::left, .stretch = false});
    Image& flag = ui::Icon(texts, "", ui::Sized(78, 52));
    // There is no picture yet. StatusBarDuelConfig switches the flag on together with its sprite,
    // once it has a country that is not empty.
    flag.Object().SetActive(false);
    Text& label = ui::Label(texts, "", theme::duels::barName, ui::Sized(340, 60));
    label.Object().name = "Name";
    // The avatar was added first and the texts second. Moving it to index 1 gives texts, then
    // avatar, so that on both sides the avatar is at the outer edge and the names face the middle.
    if (mirrored) avatar.Object().SetSiblingIndex(1);
    return {avatar, flag, label};
}

}  // namespace

void BuildDuelStatusBar(SceneObject& bar, const DuelBarPlaces& places, const DuelsNeeds& data) {
    SceneObject& dark = ui::Panel(bar, "DuelDarkBar", theme::fill,
                                  Placement::Top(theme::statusBarHeight + 16), darkBar);
    // First among the siblings, the dark bar lies behind the balances instead of covering them.
    dark.SetSiblingIndex(0);
    SceneObject& row =
        ui::Row(bar, "DuelPlayers",
                Placement::Top(theme::statusBarHeight, {theme::margin, 10, theme::margin, 0}),
                {.spacing = 20});
    const BarSide player = AddBarSide(row, "PlayerSide", false);
    ui::Icon(row, "icons/vs", ui::Sized(90, 90));
    const BarSide opponent = AddBarSide(row, "OpponentSide", true);
    // The component goes on the bar itself, which none of its forms switches off. On the players'
    // row it would be switched off with the row outside a duel.
    auto& config = bar.Add<StatusBarDuelConfig>({
        .data = data,
        .currenciesContainer = places.counters,
        .duelDarkWoodenBar = dark,
        .singlePlayerGoldContainer = places.goldPlus,
        .bucksPlus = places.bucksPlus,
        .settingsGear = places.settingsGear,
        .playersFlagAndUserNameContainer = row,
        .playerAvatar = player.avatar,
        .opponentAvatar = opponent.avatar,
        .playerFlag = player.flag,
        .opponentsFlag = opponent.flag,
        .playerUserName = player.name,
        .opponentUserName = opponent.name,
    });
    DuelsData& duels = data.duels;
    Listen(duels.onFishingGameStatusHasBeenUpdated, config,
           &StatusBarDuelConfig::UpdateSetupDependingOnFishingGameStatus);
    // The same refresh runs again when fishing begins. It reads the status and the found duel
    // afresh, so details that came in after the status change are shown, and running it twice does
    // no harm.
    Listen(duels.onDuelPhaseUpdatedToFishing, config,
           &StatusBarDuelConfig::UpdateSetupDependingOnFishingGameStatus);
    // This asks for the normal form directly instead of reading the status, so the balances return
    // even while the status still says a duel is on.
    Listen(duels.onDuelHasFinished, config, &StatusBarDuelConfig::SetNormalStatusBar);
}

void BuildDuelOverlays(SceneObject& top, SceneObject& bottom, SceneObject& overlay,
                       const DuelsNeeds& data, DuelsOperations& server,
                       const DuelAttemptEvents& attempt, const DuelFishMaker& liveFish) {
    // Below the status bar, whose counters stay in a duel.
    SceneObject& bar =
        ui::Row(top, "DuelScores", Placement::Top(150, {0, theme::statusBarHeight + 40, 0, 0}),
                {.spacing = 30});
    const Plate player = AddPlate(bar, "PlayerScore");
    SceneObject& clock = ui::Column(bar, "DuelClock", ui::Sized(300, 150), {.spacing = 0});
    ui::Label(clock, mainUI_active_duel_time_left, theme::smallCaption, ui::Sized(300, 50));
    Text& timer = ui::Label(clock, "", theme::duels::timer, ui::Sized(300, 90));
    timer.Object().name = "DuelTimer";
    const Plate opponent = AddPlate(bar, "OpponentScore");

    auto& status = top.Add<ActiveDuelMainUITopStautsManager>({
        .data = data,
        .server = server,
        .timeLeftLabel = clock,
        .duelTimer = timer,
        .playerGeneralScore = player.score,
        .opponentGeneralScore = opponent.score,
        .playerScoreBackground = player.background,
        .opponentScoreBackground = opponent.background,
    });
    DuelsData& duels = data.duels;
    Listen(duels.onDuelPhaseUpdatedToFishing, status,
           &ActiveDuelMainUITopStautsManager::IveBeenNotifiedDuelHasStarted);
    // Each timer update leads to StartTimer, so the countdown can be set going again in the middle
    // of a duel. The give-up button listens to the same event.
    Listen(duels.onDuelTimerUpdated, status,
           &ActiveDuelMainUITopStautsManager::UpdateTimerAfterDuelTimerResponse);
    // The player's catches are announced by the fishing data, the opponent's by the duel data, so
    // the two scores need separate events.
    Listen(data.fishing.fishCatchResultsReceivedEvent, status,
           &ActiveDuelMainUITopStautsManager::PlayerCaughtFish);
    // One opponent catch goes to three components: the score here, then the message and the fish
    // panels, each with its own subscription.
    Listen(duels.onOpponentHasCaught, status,
           &ActiveDuelMainUITopStautsManager::OpponentCaughtFish);
    Listen(duels.onDuelHasFinished, status,
           &ActiveDuelMainUITopStautsManager::TurnOffDuelActiveWhenDuelFinishes);
    Listen(data.foundation.onAppLoosedFocus, status,
           &ActiveDuelMainUITopStautsManager::AppLoseFocus);
    Listen(data.foundation.onAppRegainedFocus, status,
           &ActiveDuelMainUITopStautsManager::RequestDuelTimer);

    SceneObject& caught =
        ui::Panel(top, "OpponentCaught", theme::rounded,
                  Placement::Top(130, {120, theme::statusBarHeight + 500, 120, 0}),
                  theme::duels::notice.WithAlpha(0.85f));
    Text& caughtText =
        ui::Label(caught, "", theme::caption, Placement::Fill(theme::duels::noticePadding));
    duel_clips::Pop(caught);
    auto& message = top.Add<OpponentCatchMessage>({data, caught, caughtText});
    Listen(duels.onOpponentHasCaught, message, &OpponentCatchMessage::OpponentHasCaughtFish);
    // A cast makes the message component hold its messages back, and the end of the attempt is
    // what tells it to stop. Without the second subscription a held message would go on waiting.
    Listen(attempt.castStarted, message, &OpponentCatchMessage::PlayerStartedFishing);
    Listen(attempt.attemptEnded, message, &OpponentCatchMessage::PlayerHasFinishedFishing);

    auto& middle = AddMiddlePanels(top, data, liveFish);
    Listen(duels.onDuelPhaseUpdatedToFishing, middle,
           &ActiveDuelMainUIMiddleScreenManager::ShowFishesContainers);
    Listen(data.fishing.fishCatchResultsReceivedEvent, middle,
           &ActiveDuelMainUIMiddleScreenManager::PlayerHasCaughtFish);
    Listen(duels.onOpponentHasCaught, middle,
           &ActiveDuelMainUIMiddleScreenManager::OpponentHasCaughtFish);
    Listen(duels.onDuelHasFinished, middle, &ActiveDuelMainUIMiddleScreenManager::DuelHasFinishes);

    SceneObject& ended = ui::Panel(overlay, "DuelHasEnded", theme::rounded,
                                   Placement::Around(anchors::center, {820, 150}, {0, 120}),
                                   theme::duels::notice.WithAlpha(0.9f));
    ui::Label(ended, EndDuelScreen_duel_has_ended, theme::duels::ended,
              Placement::Fill(theme::duels::noticePadding));
    // Hidden before its component, which wakes only with the duel's rail.
    ended.SetActive(false);
    // The label's panel lies in `overlay`, which is still in view while the player fishes, but its
    // component belongs to `top` and lives with the duel's rail.
    auto& label = top.Add<DuelHasFinishedLabel>({data, ended});
    Listen(attempt.castStarted, label, &DuelHasFinishedLabel::PlayerIsFishing);
    Listen(attempt.attemptEnded, label, &DuelHasFinishedLabel::PlayerHasFinishedFishing);
    Listen(duels.onDuelHasFinished, label, &DuelHasFinishedLabel::DuelHasFinished);

    const auto giveUp = ui::RoundButton(
        bottom, "GiveUp", theme::red, "icons/give_up",
        Placement::At(anchors::bottomLeft, theme::duels::sideButton, {theme::margin, 300}));
    auto& button = bottom.Add<DuelUI_GiveUpBtn>({data, server, giveUp.object});
    giveUp.onClick.Add(button, &DuelUI_GiveUpBtn::GiveUp);
    Listen(duels.onDuelTimerUpdated, button, &DuelUI_GiveUpBtn::StartChecking);
    // Losing focus clears the button's mustTick. No return of focus is listened to here, because
    // the next timer update calls StartChecking.
    Listen(data.foundation.onAppLoosedFocus, button, &DuelUI_GiveUpBtn::AppLoseFocus);
    Listen(attempt.castStarted, button, &DuelUI_GiveUpBtn::PlayerHasStartedPlaying);
    // A cast marks the player as fishing, so the question whether the button may show is put again
    // when the attempt ends.
    Listen(attempt.attemptEnded, button, &DuelUI_GiveUpBtn::CheckIfCanUhideNormaly);
}

}  // namespace brinvale
