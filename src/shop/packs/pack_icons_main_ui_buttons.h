#pragma once

#include <array>

#include "engine/core/signal.h"
#include "foundations/ticker/ticker.h"
#include "model/shop/packs.h"
#include "shop/shop_needs.h"

namespace brinvale {

class OfferButton;

/// Shows a button for each pack while it is on offer. The starter pack hides the other two.
class PackIconsMainUIButtons : public Ticker {
public:
    struct Config {
        ShopNeeds data;
        OfferButton& starterIcon;
        OfferButton& locationIcon;
        OfferButton& scheduledIcon;
        /// Seconds taken off by a tick.
        int smallCounterDelayCheck = 1;
    };
    explicit PackIconsMainUIButtons(Config config) : config(config) {}

    /// Takes the times from the packs' dates again.
    void CheckTimers();
    void Tick() override { Tick(config.smallCounterDelayCheck); }
    void Tick(int seconds);
    void CheckButtons();

    void StarterPackBtnClicked() { onOpenPackPopUp.Invoke(PackType::starter_pack); }
    void LocationPackBtnClicked() { onOpenPackPopUp.Invoke(PackType::location_pack); }
    void ScheduledPackBtnClicked() { onOpenPackPopUp.Invoke(PackType::scheduled_pack); }
    void ScheduleIconHasBeenDownloaded();
    /// Hides the pack until the server's next word on it.
    void PackageHasBeenPurchased(PackType type);

    Signal<> onPackOffersChanged;
    Signal<PackType> onOpenPackPopUp;

private:
    struct Counts {
        bool appear = false;
        bool expire = false;
    };

    void OnStart() override { CheckTimers(); }
    PackOffer& Offer(PackType type) const;
    /// Switches the pack's counts on or off, and tells whether its offer is open.
    bool CheckWindow(PackType type);
    /// Tells whether that changed the pack's shown flag.
    bool SetIcon(OfferButton& icon, PackType type, bool offered);
    void DressScheduledIcon(std::string_view logPrefix);

    Config config;
    /// By pack type.
    std::array<Counts, 3> mustCount;
};

}  // namespace brinvale
