#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "foundations/screens/screenable.h"
#include "shop/shop_needs.h"

namespace brinvale {

struct Economy;

class DateTimeCountdownDisplayer;
class GoldStoreItem;
class ScreenAnimation;
class Shelf;
class StoreManager;
class Text;
class TokenDelivery;
struct PurchaseResult;
struct StoreOrder;

inline constexpr ScreenKey goldStoreScreen{"Goldstore"};

/// The screen that sells gold for real money, with a sale's extra while one runs.
class FishGoldStoreScreen : public Component, public IScreenable {
public:
    struct Config {
        ShopNeeds data;
        StoreManager& store;
        TokenDelivery& tokens;
        ScreenAnimation& animation;
        Text& title;
        DateTimeCountdownDisplayer& saleCountdown;
        Shelf& offers;
        /// Covers the offers while the catalogue or a purchase is on its way.
        SceneObject& waitingCover;
        SceneObject& storeClosed;
        SceneObject& flyingOrigin;
    };
    explicit FishGoldStoreScreen(Config config) : IScreenable(goldStoreScreen), config(config) {}

    void OpenScreen() override;
    void CloseScreen(bool triggerEvent) override;
    void DisplayData();
    void BuyGoldCallback(const StoreOrder& order);
    void PurchaseEnded(const PurchaseResult& result);

private:
    void DisplayTitle();
    Routine AddGoldToPlayer();

    Config config;
    /// The product whose purchase is under way.
    std::optional<std::string> waitingIAPServerConfirmation;
};

FishGoldStoreScreen& BuildGoldStore(SceneObject& canvas, const ShopNeeds& data,
                                    const Economy& economy, StoreManager& store);
GoldStoreItem& BuildGoldStoreItem(SceneObject& grid, FishGoldStoreScreen& screen);

}  // namespace brinvale
