#pragma once

#include "shop/shop_needs.h"

namespace brinvale {

class Flying3dManager;
class SceneObject;

/// Wood hangs under the bar. Where it is not spent, it shows only while some is coming in.
enum class WoodCounter { Always, WhenEarned };

struct StatusBar {
    /// Greys the plus signs out, or back in.
    void AllowShopping(bool allowed) const;

    /// The row of "StarsCounter", "PearlsCounter", "CrystalsCounter", "BucksCounter" and
    /// "GoldCounter". Each has a label "Amount", as "WoodCounter" has.
    SceneObject& counters;
    SceneObject& bucksPlus;
    SceneObject& goldPlus;
};

/// The player's balances along the top of the screen, where flying tokens land.
StatusBar BuildStatusBar(SceneObject& canvas, const ShopNeeds& data, Flying3dManager& flying,
                         WoodCounter wood);

}  // namespace brinvale
