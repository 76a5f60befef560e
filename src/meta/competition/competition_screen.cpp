/*
 * Fills the daily competition screen with fish, scores, rankings and the time left, and decides
 * what opens after it closes. The data come from the shared currentCompetition, where position -1
 * means that the competition has ended. The flag firstTime tells whether the live fish must be set
 * up or merely shown again, and mustOpenCompetitionPopUpBool carries the reason for a forced close
 * into Closed.
 */
#include "meta/competition/competition_screen.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundations/foundation_data.h"
#include "foundations/text/number_formater.h"
#include "foundations/text/time_span_formater.h"
#include "model/account/account_data.h"
#include "model/dates.h"
#include "model/meta/meta_data.h"
#include "model/worldmap/worldmap_data.h"
#include "server/operations/meta.h"

namespace brinvale {
namespace {

/// Long names are cut so that the prize keeps its room.
std::string Shortened(const std::string& name) {
    // A name of 17 bytes stays whole; one of 18 becomes 15 and two dots, which is 17 again.
    return name.size() <= 17 ? name : name.substr(0, 15) + "..";
}

/// A part of nothing shows a dash without an icon.
void ShowPrizePart(const PrizePart& part, Resources& resources, const std::string& sprite,
                   int amount) {
    part.icon.Object().SetActive(amount > 0);
    if (amount > 0) part.icon.SetSprite(resources.GetSprite(sprite));
    part.amount.SetText(amount > 0 ? NumberFormater::Format(amount) : "-");
}

}  // namespace

void DailyCompetitionScreen::Request() {
    panels.timer.SetText("");
    // An ended competition's standings came with its result.
    if (config.data.meta.currentCompetition.competition_position == -1) return LoadRankings();
    config.server.CompetitionRankings();
}

void DailyCompetitionScreen::SetAllData() {
    const SOCurrentCompetition& competition = config.data.meta.currentCompetition;
    const LanguageDictionaryDefinition& language = config.data.foundation.language;
    // Needed even when no new countdown follows: an old one would overwrite the text that says the
    // competition is finished.
    countdown.Stop();
    if (competition.competition_position == -1) {
        panels.timer.SetText(language.GetTranslation(
            DictionaryKeys::daily_competition_this_competition_is_finished));
    } else {
        // Rounds down, so 59.8 seconds left start as 59. A date already past gives a negative
        // number, which ShowTime shows as 0 and CountDown ends at its next step.
        internalDecreasingTime = static_cast<int>(
            std::floor(SecondsUntil(GetEngine().device.wallClock, competition.time_left_date)));
        ShowTime();
        countdown = StartRoutine(CountDown());
    }

    for (std::size_t i = 0; i < panels.fish.size(); ++i) {
        DailyCompetition_FishPanel& panel = panels.fish[i];
        // Missing fish or scores leave their panel empty.
        const bool known = i < competition.fishes.size() && i < competition.your_score.size();
        panel.fishName.SetText(known ? language.GetTranslation("fish_" + competition.fishes[i])
                                     : "");
        panel.fishStarsAmount.SetText(
            known ? language.Format(DictionaryKeys::fish_caught_new_stars_format,
                                    NumberFormater::Format(competition.your_score[i]))
                  : "");
        // The live fish has three cases: hidden without data, set up with its location the first
        // time, and otherwise switched back on after Closed switched it off.
        if (!known) {
            panel.fish.toggle(false);
        } else if (firstTime) {
            const std::string& fish = competition.fishes[i];
            panel.fish.show(fish, config.data.worldmap.fishLabList.GetFishLocation(fish), false);
        } else {
            panel.fish.toggle(true);
        }
    }

    Resources& resources = GetEngine().resources;
    // Holds the index of the player's row in the list, which can differ from the place shown; it
    // stays empty if the player is not listed.
    std::optional<std::size_t> own;
    for (std::size_t k = 0; k < competition.rankings.size(); ++k) {
        const CompetitionsRankingsItem& item = competition.rankings[k];
        const RankingRow& row = Row(k);
        SetAspect(row, resources, item.pos, item.self, true);
        // A negative place marks a row that shows dots instead of a number.
        row.place.SetText(item.pos < 0 ? "..." : std::to_string(item.pos));
        // The player's own row takes the name from the local settings and not from the rankings.
        row.name.SetText(
            Shortened(item.self ? config.data.account.playerSettings.Username : item.username));
        row.stars.SetText(NumberFormater::Format(item.score));
        row.avatar.SetSprite(resources.GetSprite("avatars/avatar" + item.avatar));
        row.flag.SetSprite(resources.GetSprite("flags/" + item.country));
        const CompetitionReward& reward = item.rewards;
        ShowPrizePart(row.currency, resources, "icons/" + reward.currency.type,
                      reward.currency.amount);
        ShowPrizePart(row.booster, resources, "boosters/" + reward.boosters.booster_name,
                      reward.boosters.durability);
        if (item.self) own = k;
    }
    // Lists of up to 8 rows stay where they are; from 9 on, the list moves to the player's row.
    if (own && competition.rankings.size() > 8) ScrollToRow(*own, competition.rankings.size());
    FinishFill();
    firstTime = false;
}

// Each step writes the time and then counts it down, so that the first still shows it whole.
Routine DailyCompetitionScreen::CountDown() {
    // Starting from 2, the screen shows 2 at once, 2 again after one second, 1 after two, and
    // clears after three.
    for (;;) {
        co_await RealSeconds(1);
        if (internalDecreasingTime <= 0) break;
        ShowTime();
        --internalDecreasingTime;
    }
    panels.timer.SetText("");
}

void DailyCompetitionScreen::ShowTime() {
    const LanguageDictionaryDefinition& language = config.data.foundation.language;
    panels.timer.SetText(language.Format(
        DictionaryKeys::daily_competition_timer_ends_in,
        TimeSpanFormater(language).DinamicFormatFromSeconds(std::max(internalDecreasingTime, 0))));
}

void DailyCompetitionScreen::ResumeTimersDueRegainFocus() {
    // A countdown that has ended or never started is left alone.
    if (!IsOpened() || !countdown.IsRunning()) return;
    // The running routine reads this member at each step, so setting it from the clock corrects
    // the time without a restart.
    internalDecreasingTime = static_cast<int>(std::floor(SecondsUntil(
        GetEngine().device.wallClock, config.data.meta.currentCompetition.time_left_date)));
}

void DailyCompetitionScreen::Closed() {
    countdown.Stop();
    for (DailyCompetition_FishPanel& panel : panels.fish) panel.fish.toggle(false);
    // After a forced close the result must still be requested. If the player closes the standings
    // of an ended competition, the result is there and its pop-up can open directly.
    if (std::exchange(mustOpenCompetitionPopUpBool, false)) {
        config.data.meta.mustOpenCompetitionResultsPopUp.Raise();
    } else if (config.data.meta.currentCompetition.competition_position == -1) {
        config.data.meta.onOpenAlreadyGottenResultPopUp.Raise();
    }
}

void DailyCompetitionScreen::OnCompetitionPositionHasBeenUpdated() {
    const int position = config.data.meta.currentCompetition.competition_position;
    // A move from place 12 to 9 changes nothing here; only an ended competition or none joined
    // goes on.
    if (position != -1 && position != 0) return;
    // Set even while the screen is closed, so that the next opening sets the fish up anew.
    firstTime = true;
    if (!IsOpened()) return;
    mustOpenCompetitionPopUpBool = true;
    CloseScreen(true);
}

void DailyCompetitionScreen::OpenInfoPopUp() {
    using enum DictionaryKeys;
    config.data.foundation.simpleDialogData.SetOkDialog(
        daily_competition_info_title, daily_competition_info_content, {}, SimpleDialog_OK);
}

void DailyCompetitionScreen::FishClicked(std::size_t index) {
    const auto& fishes = config.data.meta.currentCompetition.fishes;
    // A panel without a fish can still be pressed: with two fish, index 2 is ignored.
    if (index >= fishes.size()) return;
    // The event carries no argument, so the name must be in place before it is raised.
    config.data.meta.currentFishInfo.fish_name = fishes[index];
    config.data.meta.onOpenFishInfoPopUp.Raise();
}

}  // namespace brinvale
