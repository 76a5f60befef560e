#pragma once

#include "driver/journey.h"

namespace brinvale {

/// Opens the shop from the main interface and goes to a tab: "Deals", "Baits", "Bucks", ...
inline void OpenShopOn(Journey& journey, const std::string& tab) {
    journey.Tap("ShopButton");
    journey.Tap(tab + "Tab");
    journey.WaitFor(tab + "Page");
    journey.WaitFor("the catalogue", [&] { return journey.network.IsIdle(); });
    journey.RunFor(0.3f);
}

inline void CloseShop(Journey& journey) {
    journey.Tap("Shop/Close");
    journey.WaitUntilGone("Shop");
}

}  // namespace brinvale
