/*
 * Follows one purchase from its request to its confirmation. Begin stores it and puts the pages to
 * rest; PurchaseDone flies the tokens, confirms and announces it, while Finish alone serves a
 * purchase whose text comes from the caller. The pages wake only when neither a purchase nor an
 * exchange is pending, so a change to either state must be followed by RestWhileWaiting.
 */
#include "shop/screen/shop_checkout.h"

#include "economy/currency/confirmation_text.h"
#include "economy/currency/token_delivery.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "foundations/foundation_data.h"
#include "foundations/text/number_formater.h"
#include "model/worldmap/worldmap_data.h"
#include "shop/shop_needs.h"

namespace brinvale {
namespace {

std::string_view NameOf(ShopPurchaseType type) {
    // Indexed by the enum's value, so the names must stand in the order of ShopPurchaseType.
    constexpr std::string_view names[] = {"deal", "bait", "bucks", "crystals", "booster", "wood"};
    return names[static_cast<int>(type)];
}

}  // namespace

bool ShopCheckout::EnsureGold(std::int64_t gold, std::int64_t price) {
    // The signal goes out before the return, so on false the caller has only to stop. Gold equal
    // to the price is enough.
    if (gold < price) onCloseShopAndOpenGoldStore.Invoke();
    return gold >= price;
}

void ShopCheckout::Begin(Purchase purchase) {
    inProgress = std::move(purchase);
    RestWhileWaiting();
}

void ShopCheckout::PurchaseDone() {
    // Other screens buy baits too; and a purchase made in the scene before lands here with no
    // tokens to fly, so its counters take the new totals at once.
    if (!inProgress) {
        for (const Currencies currency :
             {Currencies::FishBuck, Currencies::ResearchCrystal, Currencies::Wood})
            config.tokens.Settle(currency);
        return;
    }
    // A copy, because Finish empties inProgress while the type is still needed for onPurchased.
    const Purchase purchase = *inProgress;
    Log("I, SHOP SCREEN, received purchase done: {}", NameOf(purchase.type));
    FlyTokensOf(purchase);
    Finish(ConfirmationOf(purchase));
    // Comes last, so that a listener that begins another purchase does not have it wiped by
    // Finish.
    onPurchased.Invoke(purchase.type);
}

void ShopCheckout::Finish(std::string_view confirmation) {
    inProgress.reset();
    RestWhileWaiting();
    config.confirmation.SetTextAndAnimate(confirmation);
}

void ShopCheckout::RestWhileExchanging(bool exchanging) {
    exchangeInProgress = exchanging;
    RestWhileWaiting();
}

void ShopCheckout::RestWhileWaiting() {
    // A reply to a purchase does not wake the buttons while an exchange still waits, nor the other
    // way round.
    config.pages.SetInteractable(!inProgress && !exchangeInProgress);
}

void ShopCheckout::FlyTokensOf(const Purchase& purchase) const {
    // Dereferenced for bucks, crystals and wood, so Begin must be given an origin for these; the
    // other types never touch it.
    const Handle<SceneObject>& origin = purchase.flyingCurrencyOrigin;
    if (purchase.type == ShopPurchaseType::bucks) {
        Log("We set flying flying curreny from {}", origin->Path());
        config.tokens.Deliver(Currencies::FishBuck, *origin);
    } else if (purchase.type == ShopPurchaseType::crystals) {
        config.tokens.Deliver(Currencies::ResearchCrystal, *origin);
    } else if (purchase.type == ShopPurchaseType::wood) {
        Log("This is the case where I apply flying currencies to wood");
        config.tokens.Deliver(Currencies::Wood, *origin);
    }
}

std::string ShopCheckout::ConfirmationOf(const Purchase& purchase) const {
    using enum DictionaryKeys;
    const auto& language = config.data.foundation.language;
    const std::string amount = NumberFormater::Format(purchase.amount);
    switch (purchase.type) {
        case ShopPurchaseType::bait:
            return language.Format(
                shop_succesful_purchase, purchase.name,
                language.GetTranslation(config.data.worldmap.playerLocationName.Value));
        case ShopPurchaseType::bucks: return language.Format(shop_success_bucks_purchase, amount);
        case ShopPurchaseType::crystals:
            return language.Format(shop_success_crystals_purchase, amount);
        case ShopPurchaseType::booster:
            return language.Format(shop_booster_purchased, amount, purchase.name);
        case ShopPurchaseType::wood:
            return language.GetTranslation(purchase.woodVariant == WoodShopVariant::full
                                               ? shop_success_wood_full
                                               : shop_success_wood_half);
        // A deal's text comes from ShopScreen::ApplyDailyDealPurchase, which calls Finish
        // directly.
        case ShopPurchaseType::deal: break;
    }
    return "";
}

}  // namespace brinvale
