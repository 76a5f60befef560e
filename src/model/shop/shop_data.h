#pragma once

#include "foundations/data/game_event.h"
#include "foundations/data/variable.h"
#include "model/shop/deals.h"
#include "model/shop/packs.h"
#include "model/shop/shop_items.h"

namespace brinvale {

/// What is for sale, and how other features ask for the shop.
struct ShopData {
    ShopItems shopItems;
    UintVariable afterPurchaseBucks;
    UintVariable afterPurchaseCrystals;
    GameEvent shopItemsResponseReceivedEvent;
    GameEvent purchaseDoneEvent;

    SODeals playerDeals;
    GameEvent onDailyDealPurchased;
    GameEvent onFreeDealPurchased;
    GameEvent onDealsAlreadySeen;

    SOPacksStatus packsStatus;
    SOPackContent currentPackContent;
    SOSale currentSale;
    GameEvent onPackContentResponseReceived;
    GameEvent onScheduledPackIconDownloaded;

    /// The tab on which `showShopEvent` opens the shop.
    PurchaseTypeVariable shopTypeToBeShown;
    GameEvent showShopEvent;
    GameEvent openGoldStore;
};

}  // namespace brinvale
