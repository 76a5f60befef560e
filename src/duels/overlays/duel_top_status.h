#pragma once

#include "duels/duels_needs.h"
#include "foundations/ticker/ticker.h"

namespace brinvale {

class DuelsOperations;
class Image;
class Text;

/// The two running scores, coloured by who leads, and the duel's countdown.
class ActiveDuelMainUITopStautsManager : public Ticker {
public:
    struct Config {
        DuelsNeeds data;
        DuelsOperations& server;
        SceneObject& timeLeftLabel;
        Text& duelTimer;
        Text& playerGeneralScore;
        Text& opponentGeneralScore;
        Image& playerScoreBackground;
        Image& opponentScoreBackground;
    };
    explicit ActiveDuelMainUITopStautsManager(Config config) : config(std::move(config)) {}

    void RequestDuelTimer();
    void IveBeenNotifiedDuelHasStarted();
    void UpdateTimerAfterDuelTimerResponse() { StartTimer(); }
    void PlayerCaughtFish();
    void OpponentCaughtFish();
    void StartTimerDelay();
    void ResumeNormalTimeScale();
    void AppLoseFocus();
    void TurnOffDuelActiveWhenDuelFinishes();

    void Tick() override;
    int RemainingSeconds() const { return internalRemainingSeconds; }

    /// A score that rises counts up, a tenth of a second a star and at most 1.2 s.
    static float CountUpSeconds(int from, int to);

private:
    /// One side's count-up.
    struct Ticking {
        bool animating = false;
        int oldScore = 0;
        int newScore = 0;
        float duration = 0;
        float currentTime = 0;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void SetScore(int& running, Ticking& ticking, Text& text, int score);
    void Advance(Ticking& ticking, Text& text, int running);
    void StartTimer();
    void ShowTime();
    void Recolour();

    Config config;
    bool mustTick = false;
    int internalRemainingSeconds = 0;
    bool hasStartedFishCaughtTimeSlow = false;
    bool duelActive = false;
    int internalPlayerScore = 0;
    int internalOpponentScore = 0;
    bool playerIsWinning = false;
    Ticking playerTicking;
    Ticking opponentTicking;
};

/// Offers to give the duel up in its last minute and a half.
class DuelUI_GiveUpBtn : public Ticker {
public:
    static constexpr int REMAINING_SECS_TO_UNHIDE = 90;

    struct Config {
        DuelsNeeds data;
        DuelsOperations& server;
        SceneObject& button;
    };
    explicit DuelUI_GiveUpBtn(Config config) : config(std::move(config)) {}

    void StartChecking();
    void AppLoseFocus() { mustTick = false; }
    void PlayerHasStartedPlaying() { playerIsFishing = true; }
    void CheckIfCanUhideNormaly();
    void GiveUp();
    void GiveUpDefinitelly();

    void Tick() override;

private:
    void OnStart() override;
    void BecomeDue();
    void Unhide();

    Config config;
    int internalRemainingSeconds = 0;
    bool mustTick = false;
    bool playerIsFishing = false;
    bool nowIsVisible = false;
    bool canGiveUp = false;
};

}  // namespace brinvale

namespace brinvale {

/// "<opponent> caught: <fish>, <stars>", for three seconds; held while the player fishes, when only
/// the latest waits.
class OpponentCatchMessage : public Component {
public:
    static constexpr float shownSeconds = 3;

    struct Config {
        DuelsNeeds data;
        SceneObject& panel;
        Text& message;
    };
    explicit OpponentCatchMessage(Config config) : config(std::move(config)) {}

    void OpponentHasCaughtFish();
    void PlayerStartedFishing() { playerIsFishing = true; }
    void PlayerHasFinishedFishing();

private:
    void OnStart() override;
    void Show(const std::string& text);

    Config config;
    bool playerIsFishing = false;
    std::string waiting;
    CallId hide{};
};

}  // namespace brinvale
