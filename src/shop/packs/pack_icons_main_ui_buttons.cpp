/*
 * Decides which pack buttons show, from the packs' times and from the purchases noted in the
 * preferences. CheckTimers turns the dates into seconds left, and CheckButtons works out from
 * these which windows are open and sets the icons. Between those checks Tick only counts down the
 * times flagged in mustCount, and calls CheckTimers once one runs out. The times and the active
 * flags are written into the shared packsStatus, not into a copy.
 */
#include "shop/packs/pack_icons_main_ui_buttons.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/device/preferences.h"
#include "engine/device/shell.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundations/foundation_data.h"
#include "model/shop/shop_data.h"
#include "model/worldmap/worldmap_data.h"
#include "shop/offers/offer_button.h"
#include "shop/offers/offer_window.h"
#include "shop/shop_needs.h"

namespace brinvale {
namespace {

using enum PackType;

constexpr PackType packTypes[] = {starter_pack, location_pack, scheduled_pack};

// Purchases are looked up by this key on later runs too, so a changed format would bring back the
// buttons of packs already bought.
std::string PurchasedKey(PackType type) {
    return fmt::format("{}_purchased", WireName(type));
}

}  // namespace

void PackIconsMainUIButtons::CheckTimers() {
    const WallClock& clock = GetEngine().device.wallClock;
    for (const PackType type : packTypes) {
        auto& [status, startsInDate, expirationDate, active] = Offer(type);
        // Only times still ahead are read again. One that has reached zero stays past, even if the
        // clock is set back, until the status itself is replaced.
        if (status.appears_in > 0) status.appears_in = WholeSecondsUntil(clock, startsInDate);
        if (status.expires_in > 0) status.expires_in = WholeSecondsUntil(clock, expirationDate);
    }
    CheckButtons();
}

void PackIconsMainUIButtons::Tick(int seconds) {
    bool due = false;
    for (const PackType type : packTypes) {
        const Counts& counts = mustCount[static_cast<std::size_t>(type)];
        PackStatus& status = Offer(type).status;
        // The subtraction runs whether or not something is due already, as |= does not
        // short-circuit. With expires_in at 1, a tick of 1 leaves 0 and makes the check due.
        if (counts.expire) due |= (status.expires_in -= seconds) <= 0;
        if (counts.appear) due |= (status.appears_in -= seconds) <= 0;
    }
    // The times that were not being counted have run on too.
    if (due) CheckTimers();
}

void PackIconsMainUIButtons::CheckButtons() {
    const bool starter = CheckWindow(starter_pack);
    // CheckWindow must come first in these conditions because it also sets the pack's counts.
    // Behind !starter it would be skipped while the starter pack shows, and the old counts would
    // stay.
    const bool location =
        CheckWindow(location_pack) && !starter &&
        config.data.worldmap.playerLocationEnum.playerLocation != Locations::Belize;
    const bool scheduled = CheckWindow(scheduled_pack) && !starter;

    // Each icon is set before the signal goes out, so listeners find all three active flags up to
    // date and hear of several changes once.
    bool changed = SetIcon(config.starterIcon, starter_pack, starter);
    changed |= SetIcon(config.locationIcon, location_pack, location);
    changed |= SetIcon(config.scheduledIcon, scheduled_pack, scheduled);
    if (Offer(scheduled_pack).active) DressScheduledIcon("SETTING SCHEDULED PACK NAME ");
    if (changed) onPackOffersChanged.Invoke();
}

void PackIconsMainUIButtons::ScheduleIconHasBeenDownloaded() {
    if (Offer(scheduled_pack).active) DressScheduledIcon("SETTING SCHEDULED PACK NAME BY EVENT");
}

void PackIconsMainUIButtons::PackageHasBeenPurchased(PackType type) {
    Log("PACK has been bought, {}", WireName(type));
    if (type == starter_pack) Log("STARTER PACK PURCHASEEEED");
    // SetIcon asks only whether the key exists, so the value 1 has no meaning of its own.
    Prefs().SetInt(PurchasedKey(type), 1);
    Prefs().Save();
    // The pop-up's progress bar is not disturbed by this, since it works from its own copy of the
    // offer.
    Offer(type).status.total_time = -1;
    CheckTimers();
}

PackOffer& PackIconsMainUIButtons::Offer(PackType type) const {
    return config.data.shop.packsStatus.Of(type);
}

bool PackIconsMainUIButtons::CheckWindow(PackType type) {
    // Both counts are cleared before the early return, so a pack that no longer exists is not
    // counted on.
    Counts& counts = mustCount[static_cast<std::size_t>(type)] = {};
    if (!Offer(type).Exists()) return false;

    const PackStatus& status = Offer(type).status;
    const bool begun = status.appears_in <= 0;
    // A time of 36000 is near, while 36001 is still too far off and 0 is already past.
    const auto isNear = [](int seconds) { return seconds > 0 && seconds <= offerCountWindow; };
    counts.appear = isNear(status.appears_in);
    // The scheduled pack's end is counted only once it has begun; the other two count theirs even
    // before.
    counts.expire = isNear(status.expires_in) && (begun || type != scheduled_pack);

    constexpr const char* names[] = {"Starter", "Location", "Schedule"};
    const char* name = names[static_cast<int>(type)];
    if (!begun && type == scheduled_pack) Log("scheduled pack has appears in bigger than 0");
    if (counts.appear) Log("{} pack APPEAR is < 10 hours", name);
    if (counts.expire) Log("{} pack EXPIRE is < 10 hours", name);
    return begun && status.expires_in > 0;
}

bool PackIconsMainUIButtons::SetIcon(OfferButton& icon, PackType type, bool offered) {
    PackOffer& offer = Offer(type);
    const bool shown = offered && !Prefs().HasKey(PurchasedKey(type));
    // ShowUntil is called on every check, not just on a change, so a moved end date reaches the
    // countdown.
    shown ? icon.ShowUntil(offer.expirationDate) : icon.Hide();
    return std::exchange(offer.active, shown) != shown;
}

void PackIconsMainUIButtons::DressScheduledIcon(std::string_view logPrefix) {
    const SOPacksStatus& packs = config.data.shop.packsStatus;
    const std::string key = packs.ScheduledTitleKey(GetEngine().device.shell.Facts().debugBuild);
    const std::string title = config.data.foundation.language.GetTranslation(key);
    Log("{}{} {}", logPrefix, key, title);

    const ui::MenuButtonWidget& button = config.scheduledIcon.parts.button;
    button.label.SetText(title);
    // Until a picture has been downloaded the button keeps the one it has.
    if (packs.schedulePackIcon) button.icon.SetSprite(packs.schedulePackIcon);
}

}  // namespace brinvale
