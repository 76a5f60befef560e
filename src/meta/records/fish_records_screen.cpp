#include "meta/records/fish_records_screen.h"

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundations/foundation_data.h"
#include "foundations/screens/screen_animation.h"
#include "foundations/text/number_formater.h"
#include "model/account/account_data.h"
#include "model/meta/meta_data.h"
#include "server/operations/meta.h"

namespace brinvale {

void FishWorldRecordScreen::OpenScreen() {
    if (IsOpened()) return;
    SetOpened(true);
    config.data.foundation.onPopUpOpened.Raise();
    config.data.foundation.onScreenOpened.Raise();
    for (const FishWorldRecord_Item& row : rows) row.object.SetActive(false);
    config.loadingIcon.SetActive(true);
    const std::string& fish = config.data.meta.currentFishInfo.fish_name;
    config.title.SetText(config.data.foundation.language.GetTranslation("fish_" + fish));
    config.server.FishRankings(fish);
    config.animation.Open();
}

void FishWorldRecordScreen::CloseScreen(bool triggerEvent) {
    if (!IsOpened() || config.animation.IsClosing()) return;
    config.data.foundation.onPopUpClosed.Raise();
    config.animation.Close([this, triggerEvent] {
        SetOpened(false);
        if (triggerEvent) config.data.foundation.onScreenClosed.Raise();
    });
}

void FishWorldRecordScreen::LoadRankings() {
    if (IsOpened()) StartRoutine(WaitForOpening());
}

Routine FishWorldRecordScreen::WaitForOpening() {
    while (config.animation.IsOpening()) co_await NextFrame();
    SetAllData();
}

void FishWorldRecordScreen::SetAllData() {
    const SOFishInfo& info = config.data.meta.currentFishInfo;
    const WeightUnits units = config.data.account.playerSettings.WeightUnits;
    Resources& resources = GetEngine().resources;
    // The last fill's rows go first, so that a shorter list leaves none behind.
    for (const FishWorldRecord_Item& row : rows) row.object.SetActive(false);
    for (std::size_t k = 0; k < info.rankings.size(); ++k) {
        if (k == rows.size()) rows.push_back(config.makeRow(config.content));
        const FishRankingsItem& item = info.rankings[k];
        const FishWorldRecord_Item& row = rows[k];
        row.object.SetActive(true);
        const bool own = item.self;
        const bool medal = item.pos >= 1 && item.pos <= 3;
        row.medal.SetSprite(resources.GetSprite(medal ? "icons/medal_" + std::to_string(item.pos)
                                                : own ? "icons/medal_own"
                                                      : "icons/medal"));
        row.place.SetText(medal ? "" : item.pos < 0 ? "..." : std::to_string(item.pos));
        row.frame.SetSprite(resources.GetSprite(own ? "ui/row_own" : "ui/row"));
        row.name.SetText(own ? config.data.account.playerSettings.Username : item.username);
        row.stars.SetText(NumberFormater::Format(item.stars));
        row.weight.SetText(NumberFormater::FormatWeightValueIntoString(item.weight, units) +
                           (units == WeightUnits::KG ? " KG" : " LBS"));
        row.avatar.SetSprite(resources.GetSprite("avatars/avatar" + item.avatar));
        row.flag.SetSprite(resources.GetSprite("flags/" + item.country));
    }
    config.loadingIcon.SetActive(false);
}

}  // namespace brinvale
