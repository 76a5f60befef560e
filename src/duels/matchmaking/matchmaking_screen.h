#pragma once

#include <functional>
#include <initializer_list>

#include "duels/duels_needs.h"
#include "duels/matchmaking/matchmaking_panel.h"
#include "foundations/data/fishing_game_status.h"

namespace brinvale {

class CanvasGroup;
class ConfirmationTextFadeUp;
class MatchmakingBaitPurchase;
class MatchmakingFishChoice;
class MatchmakingLocation;
class MatchmakingRemainingSecondsTimer;
class MatchmakingSearch;

/// Each panel's, button's and line's motion between the states.
struct MatchmakingMotion {
    /// The whole screen, which fades out as it closes.
    MatchmakingPanel& screen;
    MatchmakingPanel& cards;
    MatchmakingPanel& location;
    MatchmakingPanel& fishes;
    MatchmakingPanel& baits;
    MatchmakingPanel& remainingSeconds;
    MatchmakingPanel& topLine;
    MatchmakingPanel& bottomLine;
    MatchmakingPanel& cancelBtn;
    MatchmakingPanel& imReadyBtn;
};

/// From the search to the load of the duel: the opponent, the location, the fish, the baits and
/// "ready", each a component of its own that this one leads from step to step. The server decides
/// each step; the screen follows its events and rebuilds itself for the phase that it reports
/// after a restart or the background.
class MatchmakingScreen : public Component {
public:
    struct Config {
        DuelsNeeds data;
        /// Loads the fishing scene, which the status makes the duel's.
        std::function<void()> loadDuelScene;
        /// Signs in again; the duel state follows the sign-in.
        std::function<void()> signIn;
        SceneObject& popUp;
        CanvasGroup& generalCanvasGroup;
        MatchmakingSearch& search;
        MatchmakingLocation& location;
        MatchmakingFishChoice& fishChoice;
        MatchmakingBaitPurchase& baitPurchase;
        MatchmakingRemainingSecondsTimer& timer;
        ConfirmationTextFadeUp& confirmation;
        MatchmakingMotion motion;
    };
    explicit MatchmakingScreen(Config config) : config(std::move(config)) {}

    void ShowMatchmakingScreen();
    void CloseScreen();
    void OnDuelFound();
    void LocationAnimationSelectHasFinished();
    void PlayerHasSelectedFish();
    void OpponentHasSelectedFish();
    void OnStartLoadingDuelLocation();
    void OnApplicationLosedFocus();
    void OnApplicationHasRegainedFocus();
    void StatusHasBeenReceibed();
    void CheckCurrentAppStatus();
    void SetState(MatchMakingState state);

    MatchMakingState CurrentState() const { return currentState; }

private:
    void OnStart() override;
    void OpeningSteps();
    void Tick();
    void ShowLocationSelect();
    void ShowFishSelect();
    void DisplayOpponentSelectedFish();
    void ShowBaitSelect();
    void SetStatus(FishingGameStatus status);
    void HidePanels();
    void CountdownIn(MatchMakingState state);
    /// Both lines and the panels that the state moves.
    void MoveTo(MatchMakingState state, std::initializer_list<MatchmakingPanel*> panels);
    void PlaceAt(MatchMakingState state, std::initializer_list<MatchmakingPanel*> panels);

    Config config;
    MatchMakingState currentState = MatchMakingState::SearchingOpponent;
    bool mustTick = false;
    bool loadingScene = false;
    bool mustCallServerOAuth = false;
    bool waitingForServerResponse = false;
};

}  // namespace brinvale
