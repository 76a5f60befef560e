#pragma once

#include <functional>

#include "duels/duels_needs.h"
#include "foundations/kit/frames.h"
#include "foundations/kit/indicators.h"
#include "foundations/ticker/ticker.h"
#include "model/dates.h"

namespace brinvale {

class DuelsOperations;

/// The duels' door: free duels left and the next one's countdown, a free or a gold duel, and the
/// state of the premium spin.
class StartPVPDuel : public Ticker {
public:
    static constexpr int MAX_FREE_DUELS = 5;
    static constexpr unsigned EXTRA_DUEL_GOLD_PRICE = 50;

    /// The premium spin, waiting for its wins or ready.
    struct PremiumSpin {
        SceneObject& nonActivePremiumSpin;
        SceneObject& activePremiumSpin;
        Text& premiumSpinTextStatus;
        Text& premiumSpinTimer;
    };

    /// A free duel while one is left, else one for gold; the loading icon until the server tells.
    struct DuelButtons {
        SceneObject& loadingIcon;
        SceneObject& freeDuel;
        SceneObject& goldDuel;
        Text& duelPrice;
    };

    /// How many free duels are left, and when the next comes.
    struct FreeDuels {
        Color zeroFreeDuelsColor;
        Text& freeDuelsCounter;
        Text& nextFreeDuelIn;
        ui::BarFill& progressBar;
        SceneObject& progressFillBar;
    };

    struct Config {
        DuelsNeeds data;
        DuelsOperations& server;
        /// Asks the server for the player's data, which redraws the free duels.
        std::function<void()> fetchUserData;
        ui::PopUpWidget frame;
        PremiumSpin premiumSpin;
        DuelButtons buttons;
        FreeDuels freeDuels;
        /// Called once the pop-up has closed.
        std::function<void()> openGoldStore;
        std::function<void()> openPremiuMachine;
    };
    explicit StartPVPDuel(Config config) : config(std::move(config)) {}

    void PopUp();
    void FreeDuel();
    void ExtraDuel();
    void PerformPremiumSpin();
    void OpenDuelsInfo();
    void PopOut();
    /// A duel that the server tells of, as after a return from the background, closes it.
    void DuelTookOver();
    void SetPremiumSpinStatus();
    void UpdateFreeDuelTimerWHenUserDataIsReceived();
    void PauseTimersDueLoseFocus();
    void ResumeTimersDueRegainFocus();

    void Tick() override;

private:
    /// Searches only from normal play: a duel under way, or its prize unclaimed, refuses another.
    bool MaySearch() const;

    void OnCreate() override;
    void DisplayInfo();
    void StartNextFreeDuelIn();
    void StartPremiumSpinTimeLeft();
    void DecreaseInternalTimer();
    void DecreasePremiumSpinTimer();
    void AskPremiumSpinStatus();
    void AskUserData();

    Config config;
    bool more_free_duels_mustTick = false;
    int freeDuels_internalDecreasingTime = 0;
    bool premium_spin_timer_mustTick = false;
    int premiumSpin_internalDecreasingTime = 0;
    std::string premiumSpinTimerFormat;
    DateTime dateToTakeInPremiumSpin;
    /// Shown and not closing.
    bool open = false;
    bool shouldOpenGoldStoreAtClose = false;
    bool shouldPerformPremiumSpin = false;
    bool waitingUserDataResponse = false;
};

}  // namespace brinvale
