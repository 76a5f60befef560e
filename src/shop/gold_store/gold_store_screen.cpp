/*
 * Runs the gold store from opening to delivery. DisplayData redraws the title, the offers and the
 * covers from the catalogue and the current sale, both on opening and when the catalogue arrives.
 * A purchase starts in BuyGoldCallback, which stores the product's id, and ends in PurchaseEnded,
 * which matches and clears it. While that id is set, no second purchase starts.
 */
#include "shop/gold_store/gold_store_screen.h"

#include "economy/currency/token_delivery.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "foundations/foundation_data.h"
#include "foundations/screens/screen_animation.h"
#include "model/shop/shop_data.h"
#include "services/store/store_manager.h"
#include "shop/gold_store/gold_store_item.h"
#include "shop/goods/shelf.h"
#include "shop/offers/date_time_countdown_displayer.h"
#include "shop/shop_needs.h"

namespace brinvale {

void FishGoldStoreScreen::OpenScreen() {
    Log("OPENING GOLDSTORE SCREEN");
    SetOpened(true);
    config.data.foundation.onScreenOpened.Raise();
    // Loading starts before DisplayData reads the loading flag, so an empty catalogue on its way
    // shows the waiting cover and not the closed sign.
    config.store.LoadCatalogue();
    config.animation.Open();
    config.offers.ScrollToTop();
    DisplayData();
    config.data.foundation.onPopUpOpened.Raise();
}

void FishGoldStoreScreen::CloseScreen(bool triggerEvent) {
    if (!IsOpened()) return;
    FoundationData& foundation = config.data.foundation;
    SetOpened(false);
    foundation.onPopUpClosed.Raise();
    // The closed event waits for the animation's callback, while the pop-up event above has
    // already been raised.
    config.animation.Close([&foundation, triggerEvent] {
        if (triggerEvent) foundation.onScreenClosed.Raise();
    });
}

void FishGoldStoreScreen::DisplayData() {
    // The catalogue may arrive while the screen is closed; the next opening draws it.
    if (!IsOpened()) return;
    DisplayTitle();

    const SOSale& sale = config.data.shop.currentSale;
    std::vector<GoldStoreItem::Item> items;
    for (const GoldOffer& offer : config.store.Catalogue().gold) {
        items.push_back({offer, sale.saleIsActive ? std::optional(sale.PctExtra) : std::nullopt});
    }
    const bool loading = config.store.IsLoadingCatalogue();
    // The cover stays up during a purchase even if a catalogue arrives meanwhile and redraws the
    // screen.
    config.waitingCover.SetActive(loading || waitingIAPServerConfirmation);
    config.storeClosed.SetActive(!loading && items.empty());
    config.offers.Stock(std::move(items), [this](SceneObject& grid) -> GoldStoreItem& {
        return BuildGoldStoreItem(grid, *this);
    });
}

void FishGoldStoreScreen::DisplayTitle() {
    const auto& language = config.data.foundation.language;
    const SOSale& sale = config.data.shop.currentSale;

    // The parent is the pill that also holds the clock icon, so the whole countdown disappears
    // without a sale.
    config.saleCountdown.Object().Parent()->SetActive(sale.saleIsActive);
    if (!sale.saleIsActive)
        return config.title.SetText(language.GetTranslation(DictionaryKeys::gold_store_title));
    config.saleCountdown.StartRemainingTimeCountdown(sale.saleEndsInDate);
    config.title.SetText(
        fmt::format("{}: <color=#FABA2C>{}</color> ", language.GetTranslation(sale.SaleType),
                    language.Format(DictionaryKeys::GoldStore_sale_percentage_extra,
                                    std::to_string(sale.PctExtra))));
}

void FishGoldStoreScreen::BuyGoldCallback(const StoreOrder& order) {
    if (!IsOpened() || waitingIAPServerConfirmation) return;
    waitingIAPServerConfirmation = order.productId;
    config.waitingCover.SetActive(true);
    config.store.Buy(order);
}

void FishGoldStoreScreen::PurchaseEnded(const PurchaseResult& result) {
    // An empty optional equals no string, so a result is also ignored when no purchase is under
    // way here.
    if (waitingIAPServerConfirmation != result.productId) return;
    waitingIAPServerConfirmation.reset();
    config.waitingCover.SetActive(false);
    if (result.outcome == PurchaseOutcome::Succeeded) StartRoutine(AddGoldToPlayer());
}

Routine FishGoldStoreScreen::AddGoldToPlayer() {
    CloseScreen(true);
    // The gold is delivered after the closing animation has had its time, so that it doesn't fly
    // behind a screen that is still leaving.
    co_await Seconds(config.animation.Duration());
    config.tokens.Deliver(Currencies::FishGold, config.flyingOrigin);
}

}  // namespace brinvale
