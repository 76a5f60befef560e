/*
 * Opens and closes the shop, switches its tabs and fills the page that shows. The chosen tab lives
 * in the shared shop data and not here, so other code can pick it before the shop opens.
 * OpenScreen, SwitchTo and DisplayData all lead to ShowChosenTab, which fills a page only once a
 * catalogue has come. Both ways of closing go through Close and differ in the event that follows.
 */
#include "shop/screen/shop_screen.h"

#include "economy/currency/confirmation_text.h"
#include "engine/core/engine.h"
#include "engine/device/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundations/foundation_data.h"
#include "foundations/sound/sound_manager.h"
#include "model/fishing/fishing_data.h"
#include "model/shop/shop_data.h"
#include "model/worldmap/worldmap_data.h"
#include "server/operations/shop.h"
#include "shop/deals/daily_deal.h"
#include "shop/deals/free_deal_panel.h"
#include "shop/deals/shop_main_ui_notification.h"
#include "shop/goods/shelf.h"
#include "shop/screen/shop_checkout.h"
#include "shop/shop_needs.h"
#include "shop/tiles/shop_tiles.h"

namespace brinvale {
namespace {

using enum DictionaryKeys;

template <class Item, class Build>
void Stock(Shelf& shelf, const std::vector<Item>& items, Build build, const ShopContext& shop) {
    // The lambda copies the builder and the context, so it does not depend on this call's
    // parameters if the shelf keeps it; what the context refers to must still outlive it.
    shelf.Stock(
        items, [ build, shop ](SceneObject & grid) -> auto& { return build(grid, shop); });
}

}  // namespace

void ShopTab::SetActive(bool active) const {
    button.activeBG.SetActive(active);
    button.inactiveBG.SetActive(!active);
}

void Membrane::Show(std::string_view reason, std::string_view sprite) const {
    text.SetText(reason);
    icon.SetSprite(object.GetEngine().resources.GetSprite(sprite));
    object.SetActive(true);
}

void ShopScreen::OpenScreen() {
    Log("Opening Shop Screen");
    FoundationData& foundation = config.shop.data.foundation;
    // Set before the catalogue is requested, because DisplayData redraws only an opened screen.
    SetOpened(true);
    foundation.onPopUpOpened.Raise();
    config.shop.server.ShopItems();
    config.confirmation.Initialize();

    Log("Raising Hide UI Buttons (onAvailableFishScreen)");
    foundation.onScreenOpened.Raise();
    config.animation.Open();
    config.baits.ScrollToTop();
    // Does not wait for the reply: an earlier catalogue shows at once, and without one the loading
    // icon does. DisplayData draws again when the new one comes.
    ShowChosenTab();
}

void ShopScreen::CloseScreen(bool triggerEvent) {
    // Without the event the screen closes just the same, and onPopUpClosed is still raised.
    Close(triggerEvent ? &config.shop.data.foundation.onScreenClosed : nullptr);
}

void ShopScreen::CloseAndOpenGoldStore() {
    Close(&config.shop.data.shop.openGoldStore);
}

void ShopScreen::Close(const GameEvent* eventAfterwards) {
    // A second close does nothing and drops its event too, as when wood tokens land after the
    // player has left.
    if (!IsOpened()) return;
    config.dailyDeal.CancelAllCalls();
    config.dailyDeal.CancelProgressBar();
    SetOpened(false);
    config.shop.data.foundation.onPopUpClosed.Raise();
    // The pointer is kept until the animation calls back, so the event must live that long; both
    // callers pass one from the shared data.
    config.animation.Close([eventAfterwards] { RaiseIfSet(eventAfterwards); });
}

void ShopScreen::DisplayData() {
    // Stays true from the first catalogue on. It must be set before ShowChosenTab, which would
    // otherwise keep the page hidden.
    hasCatalogue = true;
    config.dailyDeal.RefreshArrived();
    // Undoes RetireWoodOffers, since the new catalogue brings offers for the present store.
    config.halfWood.EnableButton();
    config.fullWood.EnableButton();
    if (IsOpened()) ShowChosenTab();
}

void ShopScreen::SwitchTo(ShopPurchaseType tab) {
    if (tab != ShopPurchaseType::deal && tab != ShopPurchaseType::wood) {
        PlaySfx(SfxKeys::sfx_004_tab_switch);
    }
    // The next catalogue then leaves the player on this tab.
    config.shop.data.shop.shopTypeToBeShown.SetValue(tab);
    ShowChosenTab();
}

void ShopScreen::ShowChosenTab() {
    const ShopPurchaseType chosen = config.shop.data.shop.shopTypeToBeShown.Value;
    config.subtitle.SetText(SubtitleOf(chosen));
    for (const ShopTab& tab : config.tabs) {
        // Compares addresses, so exactly one tab is active. The enum's value is the index, and
        // at() throws if it lies outside the six tabs.
        const bool active = &tab == &config.tabs.at(static_cast<std::size_t>(chosen));
        tab.SetActive(active);
        // Before the first catalogue the tab's button is marked already, but its page stays
        // hidden.
        tab.container.SetActive(active && hasCatalogue);
    }
    config.loadingIcon.SetActive(!hasCatalogue);
    // Must precede Fill, which starts the bar again when the deals are chosen; on other tabs it
    // stays stopped.
    config.dailyDeal.CancelProgressBar();
    if (hasCatalogue) Fill(chosen);
}

std::string ShopScreen::SubtitleOf(ShopPurchaseType tab) const {
    // In the order of ShopPurchaseType, like config.tabs.
    constexpr DictionaryKeys subtitles[] = {Shop_promo,
                                            shop_screen_baits_subtitle_format,
                                            shop_screen_bucks_subtitle,
                                            shop_screen_crystals_subtitle,
                                            shop_screen_boosters_subtitle,
                                            shop_screen_wood_subtitle};
    const ShopNeeds& data = config.shop.data;
    const auto& language = data.foundation.language;
    return language.Format(subtitles[static_cast<int>(tab)],
                           language.GetTranslation(data.worldmap.playerLocationName.Value));
}

void ShopScreen::Fill(ShopPurchaseType tab) {
    const ShopContext& shop = config.shop;
    const ShopItems& items = shop.data.shop.shopItems;
    switch (tab) {
        case ShopPurchaseType::deal: return ShowDealsShop();
        case ShopPurchaseType::bait: return Stock(config.baits, items.baits, BuildBaitTile, shop);
        case ShopPurchaseType::bucks: return Stock(config.bucks, items.bucks, BuildBucksTile, shop);
        case ShopPurchaseType::crystals:
            return Stock(config.crystals, items.crystals, BuildCrystalsTile, shop);
        case ShopPurchaseType::booster: return ShowBoostersShop();
        case ShopPurchaseType::wood: return ShowWoodShop();
    }
}

void ShopScreen::ShowDealsShop() {
    Log("DISPLAYING DAILY DEALLLL!");
    const ShopData& shop = config.shop.data.shop;
    config.dailyDeal.SetDealData();
    config.freeDeal.CheckRewardStatus();
    config.dailyDeal.StartProgressBar();
    // Written before the event, so a listener that reads the preference finds the date of the deal
    // now on show.
    Prefs().SetString(lastDealsSeenKey, shop.playerDeals.DailyDeal.deal_date);
    shop.onDealsAlreadySeen.Raise();
}

void ShopScreen::ShowBoostersShop() {
    const ShopNeeds& data = config.shop.data;
    // With 19 fish caught the membrane covers the page, with 20 it goes. std::cmp_less compares by
    // value even if one side is unsigned.
    if (std::cmp_less(data.fishing.playerCaughtFish.Value, FISH_TO_UNLOCK_BOOSTERS)) {
        config.boostersMembrane.Show(
            data.foundation.language.Format(shop_boosters_tab_locked, FISH_TO_UNLOCK_BOOSTERS),
            "icons/lock");
    } else {
        config.boostersMembrane.object.SetActive(false);
    }
    // Stocked even when locked, since the membrane is translucent and the boosters show through.
    Stock(config.boosters, data.shop.shopItems.boosters, BuildBoosterTile, config.shop);
}

void ShopScreen::ShowWoodShop() {
    const ShopNeeds& data = config.shop.data;
    const auto& language = data.foundation.language;
    const WoodShop& wood = data.shop.shopItems.wood;
    // One offer without room is enough to hide both tiles and to report a full store.
    const bool hasRoom = wood.half.to > 0 && wood.full.to > 0;
    config.halfWood.Object().SetActive(hasRoom);
    config.fullWood.Object().SetActive(hasRoom);
    config.halfWood.SetWoodItemInfo(wood.half, WoodShopVariant::half);
    config.fullWood.SetWoodItemInfo(wood.full, WoodShopVariant::full);

    const Membrane& membrane = config.woodMembrane;
    // A full store is reported ahead of the locked sawmill, so the lock shows only when there is
    // room.
    if (!hasRoom) {
        membrane.Show(language.GetTranslation(shop_wood_storage_full), "currencys/wood_4");
    } else if (!config.woodUnlocked()) {
        membrane.Show(language.GetTranslation(shop_wood_locked), "icons/lock");
    } else {
        membrane.object.SetActive(false);
    }
}

void ShopScreen::RetireWoodOffers() {
    // Both rest until DisplayData brings a new catalogue, even if the player switches tabs in
    // between.
    config.halfWood.DisableButton();
    config.fullWood.DisableButton();
}

void ShopScreen::ApplyDailyDealPurchase() {
    config.dailyDeal.ConfirmDealPurchased();
    // Finish and not PurchaseDone, so the checkout flies no tokens and does not raise onPurchased
    // for a deal.
    config.shop.checkout.Finish(config.shop.data.foundation.language.GetTranslation(
        Shop_promo_deal_of_the_day_content_added));
}

}  // namespace brinvale
