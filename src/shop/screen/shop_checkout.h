#pragma once

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "model/shop/shop_items.h"

#include <cstdint>
#include <optional>
#include "shop/shop_needs.h"

namespace brinvale {

class CanvasGroup;
class ConfirmationTextFadeUp;
class TokenDelivery;

/// What is being bought, for the confirmation that follows the reply.
struct Purchase {
    ShopPurchaseType type;
    /// Translated.
    std::string name;
    unsigned amount = 0;
    WoodShopVariant woodVariant = WoodShopVariant::half;
    /// Where the tokens of a currency start.
    Handle<SceneObject> flyingCurrencyOrigin;
};

/// Sees the shop's purchases through, one at a time: every buy button rests until the reply has
/// come, and then a text confirms it and tokens fly. They rest too while an exchange of missing
/// currency waits for the server.
class ShopCheckout : public Component {
public:
    struct Config {
        ShopNeeds data;
        /// Around all the buy buttons.
        CanvasGroup& pages;
        TokenDelivery& tokens;
        ConfirmationTextFadeUp& confirmation;
    };
    explicit ShopCheckout(Config config) : config(config) {}

    /// When the gold does not cover the price, the player is sent to get more.
    bool EnsureGold(std::int64_t gold, std::int64_t price);
    /// Call it with the request.
    void Begin(Purchase purchase);
    void PurchaseDone();
    /// Ends a purchase that has a confirmation of its own.
    void Finish(std::string_view confirmation);
    void RestWhileExchanging(bool exchanging);

    Signal<> onCloseShopAndOpenGoldStore;
    Signal<ShopPurchaseType> onPurchased;

private:
    std::string ConfirmationOf(const Purchase& purchase) const;
    void FlyTokensOf(const Purchase& purchase) const;
    void RestWhileWaiting();

    Config config;
    std::optional<Purchase> inProgress;
    bool exchangeInProgress = false;
};

}  // namespace brinvale
