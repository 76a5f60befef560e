#pragma once

#include <array>

#include "meta/live_fish_slot.h"
#include "meta/records/fish_records_screen.h"

namespace brinvale {

inline constexpr ScreenKey dailyCompetitionScreen{"DailyCompetition"};

/// One of the day's three fish, with the player's score for it.
struct DailyCompetition_FishPanel {
    Text& fishName;
    Text& fishStarsAmount;
    LiveFishSlot fish;
};

/// The day's competition: its three fish, the player's score and everyone's places and prizes.
class DailyCompetitionScreen : public RankingListScreen {
public:
    struct Panels {
        std::array<DailyCompetition_FishPanel, 3> fish;
        Text& timer;
    };
    DailyCompetitionScreen(Config config, Panels panels)
        : RankingListScreen(dailyCompetitionScreen, std::move(config), RowEnd::prize),
          panels(std::move(panels)) {}

    void OnCompetitionPositionHasBeenUpdated();
    void CompetitionRewardHasBeenClaim() { firstTime = true; }
    void OpenInfoPopUp();
    void FishClicked(std::size_t index);
    void ResumeTimersDueRegainFocus();

private:
    void Request() override;
    void SetAllData() override;
    void Closed() override;
    Routine CountDown();
    void ShowTime();

    Panels panels;
    RoutineHandle countdown;
    int internalDecreasingTime = 0;
    bool firstTime = true;
    bool mustOpenCompetitionPopUpBool = false;
};

}  // namespace brinvale
