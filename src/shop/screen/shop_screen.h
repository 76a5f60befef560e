#pragma once

#include "foundations/kit/frames.h"
#include "foundations/kit/lists.h"
#include "foundations/screens/screenable.h"
#include "model/shop/shop_items.h"
#include "shop/screen/shop_context.h"

#include <array>

namespace brinvale {

class ShopOperations;

struct Economy;

class ConfirmationTextFadeUp;
class DailyDeal;
class FreeDealPanel;
class GameEvent;
class RewardedAdsManager;
class Shelf;
class WoodShopItemDisplayer;

/// One of the shop's tabs, with the page that it shows.
struct ShopTab {
    void SetActive(bool active) const;

    ui::TabWidget button;
    SceneObject& container;
};

/// Covers a page whose goods cannot be bought, and says why.
struct Membrane {
    void Show(std::string_view reason, std::string_view sprite) const;

    SceneObject& object;
    Image& icon;
    Text& text;
};

inline constexpr ScreenKey shopScreen{"Shop"};

/// The screen in which gold and bucks buy deals, baits, bucks, crystals, boosters and wood.
class ShopScreen : public Component, public IScreenable {
public:
    static constexpr int FISH_TO_UNLOCK_BOOSTERS = 20;

    struct Config {
        ShopContext shop;
        ScreenAnimation& animation;
        Text& subtitle;
        /// Shown until the first catalogue has come.
        SceneObject& loadingIcon;
        ConfirmationTextFadeUp& confirmation;
        /// In the order of ShopPurchaseType.
        std::array<ShopTab, 6> tabs;
        DailyDeal& dailyDeal;
        FreeDealPanel& freeDeal;
        Shelf& baits;
        Shelf& bucks;
        Shelf& crystals;
        Shelf& boosters;
        Membrane boostersMembrane;
        WoodShopItemDisplayer& halfWood;
        WoodShopItemDisplayer& fullWood;
        Membrane woodMembrane;
        /// Whether the town's sawmill is out of the fog, so that wood is sold.
        std::function<bool()> woodUnlocked;
    };
    explicit ShopScreen(Config config) : IScreenable(shopScreen), config(config) {}

    void OpenScreen() override;
    void CloseScreen(bool triggerEvent) override;
    void CloseAndOpenGoldStore();

    /// The catalogue has come.
    void DisplayData();
    /// A tab's button.
    void SwitchTo(ShopPurchaseType tab);
    void ApplyDailyDealPurchase();
    /// Both wood offers were worked out from the amount that was in store before.
    void RetireWoodOffers();

private:
    void Close(const GameEvent* eventAfterwards);
    void ShowChosenTab();
    std::string SubtitleOf(ShopPurchaseType tab) const;
    void Fill(ShopPurchaseType tab);
    void ShowDealsShop();
    void ShowBoostersShop();
    void ShowWoodShop();

    Config config;
    bool hasCatalogue = false;
};

/// It needs the scene's Flying3dManager.
/// The free deal plays its adverts on `adverts`.
ShopScreen& BuildShopScreen(SceneObject& canvas, const ShopNeeds& data, const Economy& economy,
                            ShopOperations& server, ResourcesLoader& resources,
                            RewardedAdsManager& adverts, std::function<bool()> woodUnlocked);
/// The main interface's way to the shop, with a dot for unseen deals. Gives back its click.
Signal<>& BuildShopButton(SceneObject& menu, const ShopNeeds& data);

}  // namespace brinvale
