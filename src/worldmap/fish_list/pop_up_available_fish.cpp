/*
 * Fills the ten frames of the screen with the fish of the player's location and controls when the
 * screen may open and close. OnStart and OpenScreen ask the server for the list, and LoadFishes
 * sorts, seats and draws the list held in the worldmap data. Closing goes through CloseScreen,
 * which puts itself off when asked too early, and ends in CheckIfWillOpenShop, which either shows
 * the bait shop or reports the screen as closed.
 */
#include "worldmap/fish_list/pop_up_available_fish.h"

#include "engine/core/scene_object.h"
#include "engine/ui/text.h"
#include "foundations/foundation_data.h"
#include "foundations/screens/screen_animation.h"
#include "foundations/text/strings_formater.h"
#include "model/meta/meta_data.h"
#include "model/shop/shop_data.h"
#include "model/worldmap/worldmap_data.h"
#include "server/operations/worldmap.h"
#include "worldmap/fish_list/available_fish_frame.h"
#include "worldmap/worldmap_needs.h"

namespace brinvale {
namespace {

// Shortest time between opening and closing, in the unit of Now(). An earlier close is put off,
// not dropped.
constexpr float closingColdDown = 0.8f;

using Seating = std::array<const LocationFishItem*, PopUp_AvailableFish::frameCount>;

/// The ordinary fish in order, then the legendary one. Fish without a frame are left out.
Seating Seat(const std::vector<LocationFishItem>& fishes) {
    // Seats start as null, and a seat left null hides its frame in LoadFishes.
    Seating seats{};
    const std::size_t last = seats.size() - 1;
    // Without a legendary fish the loop below never reaches the last seat, so the tenth ordinary
    // fish gets it: of 12 ordinary fish, 0 to 8 are seated by the loop, 9 here, and 10 and 11 are
    // left out.
    if (std::ranges::none_of(fishes, &LocationFishItem::is_legendary) && fishes.size() > last)
        seats[last] = &fishes[last];

    std::size_t next = 0;
    for (const LocationFishItem& fish : fishes) {
        if (fish.is_legendary) {
            seats[last] = &fish;
        } else if (next < last) {
            seats[next++] = &fish;
        }
    }
    return seats;
}

}  // namespace

void PopUp_AvailableFish::OnStart() {
    ShowHeadings(0);
    config.server.LocationFish();
}

void PopUp_AvailableFish::OpenScreen() {
    if (IsOpened()) return;
    SetOpened(true);
    // Forgets a bait shop request from an earlier visit, which would otherwise divert this closing
    // too.
    openBaitshopAtClosing = false;
    closableAt = Now() + closingColdDown;
    config.data.foundation.onScreenOpened.Raise();
    config.animation.Open();
    config.server.LocationFish();
    config.data.foundation.onPopUpOpened.Raise();
}

void PopUp_AvailableFish::CloseScreen(bool triggerEvent) {
    if (!IsOpened()) return;
    // Each new request replaces the waiting one, so at most one deferred close is pending.
    CancelCall(deferredClose);
    if (Now() < closableAt) {
        // Opened at 10.0 and asked to close at 10.3, it calls itself again after 0.5. That later
        // call passes true, whatever the caller gave.
        deferredClose = CallAfter(closableAt - Now(), [this] { CloseScreen(true); });
        return;
    }
    SetOpened(false);
    config.animation.Close([this, triggerEvent] { CheckIfWillOpenShop(triggerEvent); });
    config.data.foundation.onPopUpClosed.Raise();
}

void PopUp_AvailableFish::OpenBaitShop() {
    openBaitshopAtClosing = true;
    CloseScreen(true);
}

void PopUp_AvailableFish::CheckIfWillOpenShop(bool mustTriggerEvent) {
    if (openBaitshopAtClosing) {
        // The type is set before the event, so that listeners find it in place. This path does not
        // raise onScreenClosed.
        config.data.shop.shopTypeToBeShown.SetValue(ShopPurchaseType::bait);
        return config.data.shop.showShopEvent.Raise();
    }
    Log("AvailableFish VALUEEE {}", mustTriggerEvent ? "True" : "False");
    if (mustTriggerEvent) config.data.foundation.onScreenClosed.Raise();
}

void PopUp_AvailableFish::LoadFishes() {
    LocationFishList& list = config.data.worldmap.locationFishList;
    ShowHeadings(list.totalCaught);
    config.loadingIcon.SetActive(false);
    // Sorts the shared list in place. It must come before Seat, which takes the ordinary fish in
    // list order and returns pointers into this vector.
    std::ranges::stable_sort(list.fishes, StringsFormater::SortsBefore,
                             &LocationFishItem::name_localized);

    const Seating seats = Seat(list.fishes);
    for (std::size_t i = 0; i < frameCount; ++i) {
        AvailableFishFrame& frame = *config.availableFishFrames[i];
        if (seats[i]) frame.SetFrame(*seats[i], list.legendaryUnlocked);
        frame.Object().SetActive(seats[i] != nullptr);
    }
}

void PopUp_AvailableFish::OpenFishInfoPopUp(const std::string& fishName) {
    config.data.meta.currentFishInfo.fish_name = fishName;
    config.data.meta.onOpenFishInfoPopUp.Raise();
}

void PopUp_AvailableFish::ShowHeadings(int totalCaught) {
    const LanguageDictionaryDefinition& language = config.data.foundation.language;
    const std::string place =
        language.GetTranslation(config.data.worldmap.playerLocationName.Value);
    config.title.SetText(language.Format(DictionaryKeys::availablefish_title_format,
                                         StringsFormater::ToUpper(place)));
    config.caught.SetText(language.Format(DictionaryKeys::availablefish_caught_format, totalCaught,
                                          static_cast<int>(frameCount)));
}

}  // namespace brinvale
