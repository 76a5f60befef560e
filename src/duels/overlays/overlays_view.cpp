#include "duels/overlays/overlays_view.h"

#include "duels/overlays/duel_top_status.h"
#include "foundations/data/listen.h"
#include "foundations/foundation_data.h"
#include "foundations/kit/kit.h"
#include "model/duels/duels_data.h"
#include "model/fishing/fishing_data.h"

namespace brinvale {
namespace {

using enum DictionaryKeys;

struct Plate {
    Image& background;
    Text& score;
};

Plate AddPlate(SceneObject& row, const std::string& name) {
    SceneObject& plate = row.AddChild(name, ui::Sized(260, 130));
    Image& skin = ui::Skin(plate, {"ui/score_level", {56, 56, 56, 72}});
    Text& score = ui::Label(plate, "0", theme::title.Sized(76));
    score.Object().name = "Score";
    return {skin, score};
}

}  // namespace

void BuildDuelOverlays(SceneObject& top, SceneObject& bottom, const DuelsNeeds& data,
                       DuelsOperations& server, const DuelAttemptEvents& attempt) {
    // Below the status bar, whose counters stay in a duel.
    SceneObject& bar =
        ui::Row(top, "DuelScores", Placement::Top(150, {0, theme::statusBarHeight + 40, 0, 0}),
                {.spacing = 30});
    const Plate player = AddPlate(bar, "PlayerScore");
    SceneObject& clock = ui::Column(bar, "DuelClock", ui::Sized(300, 150), {.spacing = 0});
    Text& timer = ui::Label(clock, "", theme::title.Sized(70), ui::Sized(300, 90));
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
    Listen(duels.onDuelTimerUpdated, status,
           &ActiveDuelMainUITopStautsManager::UpdateTimerAfterDuelTimerResponse);
    Listen(data.fishing.fishCatchResultsReceivedEvent, status,
           &ActiveDuelMainUITopStautsManager::PlayerCaughtFish);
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
                  Placement::Top(130, {120, theme::statusBarHeight + 420, 120, 0}),
                  Color{0.06f, 0.2f, 0.33f, 0.85f});
    Text& caughtText =
        ui::Label(caught, "", theme::caption.Sized(44), Placement::Fill({30, 10, 30, 10}));
    auto& message = top.Add<OpponentCatchMessage>({data, caught, caughtText});
    Listen(duels.onOpponentHasCaught, message, &OpponentCatchMessage::OpponentHasCaughtFish);
    Listen(attempt.castStarted, message, &OpponentCatchMessage::PlayerStartedFishing);
    Listen(attempt.attemptEnded, message, &OpponentCatchMessage::PlayerHasFinishedFishing);

    const auto giveUp = ui::RoundButton(
        bottom, "GiveUp", theme::red, "icons/give_up",
        Placement::At(anchors::bottomLeft, {theme::touchTarget + 20, theme::touchTarget + 20},
                      {theme::margin, 300}));
    auto& button = bottom.Add<DuelUI_GiveUpBtn>({data, server, giveUp.object});
    giveUp.onClick.Add(button, &DuelUI_GiveUpBtn::GiveUp);
    Listen(duels.onDuelTimerUpdated, button, &DuelUI_GiveUpBtn::StartChecking);
    Listen(data.foundation.onAppLoosedFocus, button, &DuelUI_GiveUpBtn::AppLoseFocus);
    Listen(attempt.castStarted, button, &DuelUI_GiveUpBtn::PlayerHasStartedPlaying);
    Listen(attempt.attemptEnded, button, &DuelUI_GiveUpBtn::CheckIfCanUhideNormaly);
}

}  // namespace brinvale
