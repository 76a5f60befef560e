#pragma once

#include "foundations/kit/indicators.h"
#include "foundations/ticker/ticker.h"
#include "shop/deals/deal_goods.h"
#include "shop/goods/offer_tile.h"
#include "shop/screen/shop_context.h"

#include <array>

namespace brinvale {

class FreeDealPanel;
struct Deal;

/// The deal of the day, and the countdown to the next deals. It sits on an object that stays
/// active, so that a purchase is delivered even when the shop has closed meanwhile.
class DailyDeal : public Ticker {
public:
    /// The place of one good.
    struct Ribbon {
        SceneObject& object;
        ui::ShowcaseWidget showcase;
        Text& description;
    };
    struct Config {
        ShopContext shop;
        std::array<Ribbon, 2> ribbons;
        /// Between the two ribbons.
        SceneObject& plusSign;
        ui::ButtonWidget price;
        ui::BarWidget countdown;
        SceneObject& contentPanel;
        SceneObject& alreadyPurchasedPanel;
        SceneObject& completeContainer;
        SceneObject& loadingIcon;
        FreeDealPanel& freeDealPanel;
    };
    explicit DailyDeal(Config config) : config(config) {}

    void SetDealData();
    void StartProgressBar();
    void CancelProgressBar() { ticking = false; }
    void Tick() override;
    /// The catalogue has come, whoever asked for it.
    void RefreshArrived() { refreshOutstanding = false; }

    void PurchaseDeal();
    void ConfirmDealPurchased();

private:
    const Deal& Current() const;
    void SetStatus();
    void DisplayContent();
    void ShowLoading(bool loading);
    /// False when the time is up.
    bool ShowCountdown();
    Routine FlyCurrencies(std::vector<DealGood> bought);

    Config config;
    std::vector<DealGood> goods;
    bool expiresInTypeTimer = false;
    bool ticking = false;
    bool refreshOutstanding = false;
};

}  // namespace brinvale
