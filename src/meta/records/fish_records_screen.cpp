/*
 * Runs the full-screen ranking lists: the base class handles opening, closing and row reuse, while
 * each derived screen sends its own request and fills its own rows. OpenScreen hides the old rows
 * and calls Request; the reply enters through LoadRankings, which waits for the opening animation
 * and then calls SetAllData. A fill takes rows from Row in index order, scrolls to the player's
 * own entry if there is one, and ends with FinishFill.
 */
#include "meta/records/fish_records_screen.h"

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "foundations/foundation_data.h"
#include "foundations/kit/kit.h"
#include "foundations/screens/screen_animation.h"
#include "foundations/text/number_formater.h"
#include "model/account/account_data.h"
#include "model/meta/meta_data.h"
#include "server/operations/meta.h"

namespace brinvale {

void RankingListScreen::OpenScreen() {
    if (IsOpened()) return;
    // Set before Request, because LoadRankings ignores a reply while the screen does not count as
    // opened.
    SetOpened(true);
    config.data.foundation.onPopUpOpened.Raise();
    config.data.foundation.onScreenOpened.Raise();
    HideRows();
    config.loadingIcon.SetActive(true);
    Request();
    config.animation.Open();
}

void RankingListScreen::CloseScreen(bool triggerEvent) {
    // A close during either animation is ignored. The screen counts as opened until the closing
    // callback runs, so OpenScreen does nothing in the meantime.
    if (!IsOpened() || config.animation.IsOpening() || config.animation.IsClosing()) return;
    config.data.foundation.onPopUpClosed.Raise();
    config.animation.Close([this, triggerEvent] {
        SetOpened(false);
        if (triggerEvent) config.data.foundation.onScreenClosed.Raise();
        Closed();
    });
}

void RankingListScreen::LoadRankings() {
    if (!IsOpened()) return;
    // A second reply replaces the pending wait, so the list is not filled twice over.
    waiting.Stop();
    waiting = StartRoutine(WaitForOpening());
}

Routine RankingListScreen::WaitForOpening() {
    while (config.animation.IsOpening()) co_await NextFrame();
    HideRows();
    SetAllData();
}

void RankingListScreen::HideRows() {
    // The last fill's rows go first, so that a shorter list leaves none behind.
    for (const RankingRow& row : rows) row.object.SetActive(false);
}

// Indexes must rise without gaps, since a row is added just when k equals the current size: with 3
// rows made, Row(1) reuses one and Row(3) adds the fourth. Adding may move the vector's storage,
// so do not keep the returned reference across another call.
const RankingRow& RankingListScreen::Row(std::size_t k) {
    if (k == rows.size()) {
        rows.push_back(AddRankingRow(config.content, end));
        // A tap on an angler's row opens their profile.
        ui::Pressable(rows.back().object).onClick.Add(*this, [this, k] {
            config.data.account.profileUsername.SetValue(rows[k].name.GetText());
            config.data.account.onOpenPlayerProfilePopUp.Raise();
        });
    }
    rows[k].object.SetActive(true);
    return rows[k];
}

void RankingListScreen::ScrollToRow(std::size_t k, std::size_t count) {
    // Layout comes first so that the scroll position is worked out against the new rows. For k = 2
    // of 10 the share is asked for row 3 of 10; stopping the movement keeps an earlier fling from
    // carrying the view away.
    GetEngine().ui.LayOut();
    config.scroll.SetNormalizedPosition({0, 1 - ViewedShare(k + 1, count)});
    config.scroll.StopMovement();
}

void RankingListScreen::FinishFill() {
    config.loadingIcon.SetActive(false);
}

void RankingScreen::Request() {
    config.server.GetRankings();
}

void RankingScreen::SetAllData() {
    const auto& registers = config.data.meta.rankingsList.registers;
    Resources& resources = GetEngine().resources;
    // The player's index is kept until the loop ends, because scrolling needs the full list laid
    // out. Without an own entry the scroll position is left alone.
    std::optional<std::size_t> own;
    for (std::size_t k = 0; k < registers.size(); ++k) {
        const RankingRegister& item = registers[k];
        const RankingRow& row = Row(k);
        SetAspect(row, resources, item.pos, item.self, false);
        // A negative place shows as dots: -1 gives "...", while 12 gives "12".
        row.place.SetText(item.pos < 0 ? "..." : std::to_string(item.pos));
        row.name.SetText(item.self ? config.data.account.playerSettings.Username : item.username);
        row.stars.SetText(NumberFormater::Grouped(item.stars));
        row.avatar.Object().SetActive(false);
        row.flag.Object().SetActive(false);
        if (item.self) own = k;
    }
    if (own) ScrollToRow(*own, registers.size());
    FinishFill();
}

void FishWorldRecordScreen::Request() {
    const std::string& fish = config.data.meta.currentFishInfo.fish_name;
    // The title is set with the request, so the fish's name is there before its rankings arrive.
    config.title.SetText(config.data.foundation.language.GetTranslation("fish_" + fish));
    config.server.FishRankings(fish);
}

void FishWorldRecordScreen::SetAllData() {
    const SOFishInfo& info = config.data.meta.currentFishInfo;
    const WeightUnits units = config.data.account.playerSettings.WeightUnits;
    Resources& resources = GetEngine().resources;
    std::optional<std::size_t> own;
    for (std::size_t k = 0; k < info.rankings.size(); ++k) {
        const FishRankingsItem& item = info.rankings[k];
        const RankingRow& row = Row(k);
        SetAspect(row, resources, item.pos, item.self, true);
        row.place.SetText(item.pos < 0 ? "..." : std::to_string(item.pos));
        row.name.SetText(item.self ? config.data.account.playerSettings.Username : item.username);
        row.stars.SetText(NumberFormater::Format(item.stars));
        // The same units value picks both the figure and its suffix, which keeps the two in step.
        row.weight.SetText(NumberFormater::FormatWeightValueIntoString(item.weight, units) +
                           (units == WeightUnits::KG ? " KG" : " LBS"));
        row.avatar.SetSprite(resources.GetSprite("avatars/avatar" + item.avatar));
        row.flag.SetSprite(resources.GetSprite("flags/" + item.country));
        if (item.self) own = k;
    }
    if (own) ScrollToRow(*own, info.rankings.size());
    FinishFill();
}

}  // namespace brinvale
