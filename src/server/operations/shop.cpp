/*
 * Sends the shop's requests and turns the replies into new balances, stocks and deals. Replies
 * carry totals after the purchase, not the amounts bought, so handlers overwrite and never add.
 * Plain purchases store what was bought and end in FinishPurchase, which sets the gold and raises
 * the common event; deals, currency exchange and pack contents raise events of their own. An
 * exchange takes two calls, first for the price and then, with that price in gold, for the
 * purchase.
 */
#include "server/operations/shop.h"

#include <algorithm>

#include "model/currencies/currencies_data.h"
#include "model/fishing/fishing_data.h"
#include "model/shop/shop_data.h"
#include "server/message.h"
#include "server/operations/totals.h"
#include "server/server_connection_manager.h"

namespace brinvale {
namespace {

struct ShopItemsResponse {
    WIRE(std::vector<BaitShopItem>, bait);
    WIRE(std::vector<BucksShopItem>, bucks);
    WIRE(std::vector<CrystalsShopItem>, crystals);
    WIRE(std::vector<BoosterShopItem>, boosters);
    WIRE(Deal, daily_deal);
    WIRE(Deal, free_deal);
    WIRE(WoodShop, wood);
};

// The flag tells whether the bought bait is the one the player has selected.
struct BoughtBait {
    WIRE(int, bait_left);
    WIRE(bool, is_selected);
};

/// The new totals of the currencies that a purchase involves.
struct PurchaseStats {
    WIRE(unsigned, bucks);
    WIRE(unsigned, gold);
    WIRE(unsigned, crystals);
};

/// The reply to a purchase of bait, bucks, crystals or a booster.
struct PurchaseResponse {
    WIRE(PurchaseStats, stats);
    WIRE(BoughtBait, bait);
    WIRE(BoostersInventory, boosters);
};

/// A deal's reply has the shape of its contents, but holds the player's new totals.
using ShopBuyDealResponse = PackContent;

// The catalogue and the deals come in one reply but are stored apart, since the deals also need
// the wall clock.
void SetShopItemsResponse(const Device& device, const ShopParts& data, const Message& message) {
    const auto reply = message.Read<ShopItemsResponse>();
    // Filled by position, so the order here has to follow the order of the members in shopItems.
    data.shop.shopItems = {reply.bait, reply.bucks, reply.crystals, reply.boosters, reply.wood};
    data.shop.playerDeals.SetDailyDeal(reply.daily_deal, device.wallClock);
    data.shop.playerDeals.SetFreeDeal(reply.free_deal, device.wallClock);
    data.shop.shopItemsResponseReceivedEvent.Raise();
}

// The last step of a plain purchase. Callers store the goods first, so listeners to the event see
// both the goods and the gold that is left.
void FinishPurchase(const ShopParts& data, Total goldLeft) {
    data.currencies.SetTotal(Currencies::FishGold, goldLeft);
    data.shop.purchaseDoneEvent.Raise();
}

void SetShopBuyBaitResponse(const ShopParts& data, const Message& message) {
    const auto reply = message.Read<PurchaseResponse>();
    // Bait that is not selected leaves the bait in hand alone. The amount is a total: with 3 left
    // and 10 bought, the reply holds 13, which replaces the 3.
    if (reply.bait.is_selected) data.fishing.playerSelectedBait.SetAmount(reply.bait.bait_left);
    data.currencies.SetTotal(Currencies::FishBuck, reply.stats.bucks);
    FinishPurchase(data, reply.stats.gold);
}

void SetShopBuyBucksResponse(const ShopParts& data, const Message& message) {
    const auto reply = message.Read<PurchaseResponse>();
    data.currencies.SetInstantTotal(Currencies::FishBuck, reply.stats.bucks);
    // Kept besides the balance itself, as the separate figure for after the purchase.
    data.shop.afterPurchaseBucks.SetValue(reply.stats.bucks);
    FinishPurchase(data, reply.stats.gold);
}

void SetShopBuyCrystalsResponse(const ShopParts& data, const Message& message) {
    const auto reply = message.Read<PurchaseResponse>();
    data.currencies.SetInstantTotal(Currencies::ResearchCrystal, reply.stats.crystals);
    data.shop.afterPurchaseCrystals.SetValue(reply.stats.crystals);
    FinishPurchase(data, reply.stats.gold);
}

void SetShopBuyBoosterResponse(const ShopParts& data, const Message& message) {
    const auto reply = message.Read<PurchaseResponse>();
    data.fishing.playerBoosters.SetBoosters(reply.boosters);
    FinishPurchase(data, reply.stats.gold);
}

void SetShopBuyWoodResponse(const ShopParts& data, const Message& message) {
    // Read as PlayerStats because PurchaseStats has no field for wood.
    const auto stats = message.Field<PlayerStats>("stats");
    data.currencies.SetInstantTotal(Currencies::Wood, stats.wood);
    FinishPurchase(data, stats.gold);
}

// The deal type is bound when the request is sent, as the handler takes it from there and not from
// the reply. Any type other than daily_deal raises the free deal's event.
void SetShopBuyDealResponse(DealType deal, const ShopParts& data, const Message& message) {
    const auto reply = message.Read<ShopBuyDealResponse>();
    data.currencies.SetInstantTotal(Currencies::FishGold, reply.gold);
    data.currencies.SetInstantTotal(Currencies::FishBuck, reply.bucks);
    data.currencies.SetInstantTotal(Currencies::ResearchCrystal, reply.crystals);
    SelectedBait& inHand = data.fishing.playerSelectedBait;
    // A deal may hold several baits, but only the one in hand has its amount stored here. If the
    // deal does not include it, the search ends at end() and the hand stays as it is.
    const auto bought = std::ranges::find(reply.baits, inHand.bait.bait_name, &Bait::bait_name);
    if (bought != reply.baits.end()) inHand.SetAmount(bought->amount);
    // The deal lists boosters singly, so they are set one at a time and not as a whole inventory.
    for (const Booster& booster : reply.boosters) data.fishing.playerBoosters.SetBooster(booster);
    (deal == DealType::daily_deal ? data.shop.onDailyDealPurchased : data.shop.onFreeDealPurchased)
        .Raise();
}

// Builds the request for both the price and the purchase, so the two always list the missing
// amounts by the same rule.
Operation Exchange(const std::vector<MissingCurrency>& missing) {
    Operation operation{.name = "currency_exchange_2", .paired = true};
    for (const auto& [currency, amount] : missing) {
        using enum Currencies;
        // Gold is what pays for the exchange, so it is never listed as missing. From 300 bucks, 20
        // gold and 5 wood, only the 300 and the 5 are sent.
        if (currency == FishBuck || currency == ResearchCrystal || currency == Wood) {
            operation.keys.emplace_back(WireName(currency), amount);
        }
    }
    return operation;
}

void SetCurrencyExchangeResponse(const ShopParts& data, const Message& message) {
    data.currencies.calculatedGoldPrice.SetValue(message.Field<int>("gold_price"));
    data.currencies.onCurrencyExchangeResponseReceived.Raise();
}

// All four balances are set, including gold, before the event, as one exchange can change several
// at once.
void SetCurrencyExchangeConfirmation(const ShopParts& data, const Message& message) {
    const auto reply = message.Read<PlayerStats>();
    data.currencies.SetTotal(Currencies::FishBuck, reply.bucks);
    data.currencies.SetTotal(Currencies::ResearchCrystal, reply.crystals);
    data.currencies.SetTotal(Currencies::Wood, reply.wood);
    data.currencies.SetTotal(Currencies::FishGold, reply.gold);
    data.currencies.onCurrencyExchangeConfirmationReceived.Raise();
}

void SetPackContentsResponse(const ShopParts& data, const Message& message) {
    data.shop.currentPackContent.currentPack = message.Read<PacksContentsInfo>();
    data.shop.onPackContentResponseReceived.Raise();
}

}  // namespace

void ShopOperations::ShopItems() {
    Send({"shop_items"}, WithDevice(SetShopItemsResponse));
}

void ShopOperations::ShopBuyBait(std::string_view baitName, Currencies currency) {
    Send({"shop_buy_bait", {{"bait_name", baitName}, {"currency", PaymentName(currency)}}},
         SetShopBuyBaitResponse);
}

void ShopOperations::ShopBuyBucks(int amount) {
    // A negative amount is sent as its size, so -500 asks for 500 bucks.
    Send({"shop_buy_bucks", {{"bucks", std::abs(Total{amount})}}}, SetShopBuyBucksResponse);
}

void ShopOperations::ShopBuyCrystals(int amount) {
    Send({"shop_buy_crystals", {{"crystals", std::abs(Total{amount})}}},
         SetShopBuyCrystalsResponse);
}

void ShopOperations::ShopBuyBooster(std::string_view boosterName) {
    Send({"shop_buy_booster", {{"booster_name", boosterName}}}, SetShopBuyBoosterResponse);
}

void ShopOperations::ShopBuyDeal(DealType deal) {
    // Binding the type lets one handler serve both kinds of deal.
    Send({.name = "shop_buy_deal", .keys = {{"deal_name", WireName(deal)}}, .paired = true},
         std::bind_front(SetShopBuyDealResponse, deal));
}

void ShopOperations::ShopBuyWood(WoodShopVariant variant) {
    SendOnSocket(
        {"shop_buy_wood", {{"variant", variant == WoodShopVariant::half ? "half" : "full"}}},
        SetShopBuyWoodResponse);
}

void ShopOperations::CurrenyExchange(const std::vector<MissingCurrency>& missing) {
    Send(Exchange(missing), SetCurrencyExchangeResponse);
}

void ShopOperations::CurrencyExchange_Confirmation(const std::vector<MissingCurrency>& missing,
                                                   int gold) {
    // The operation's name is the same as for the price; the added gold key is what marks this
    // request as the confirmation.
    Operation purchase = Exchange(missing);
    purchase.keys.emplace_back("gold", gold);
    Send(purchase, SetCurrencyExchangeConfirmation);
}

void ShopOperations::PackContents(PackType pack) {
    Send({"pack_contents", {{"pack_type", WireName(pack)}}}, SetPackContentsResponse);
}

}  // namespace brinvale
