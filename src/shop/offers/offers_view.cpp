/*
 * Builds the time-limited offers and joins them by signals. BuildOffers puts the pack icons and
 * the sale's manager on one holder object and the pop-up on the canvas, then lets them talk: a
 * change of the pack icons makes the sale check its time, a click on an icon opens the pop-up, and
 * a purchase there goes back to the icons. Both counters also read their dates again on new user
 * data, on regained focus and when a button's countdown ends.
 */
#include "shop/offers/offers_view.h"

#include "foundations/data/listen.h"
#include "foundations/foundation_data.h"
#include "foundations/kit/kit.h"
#include "model/shop/shop_data.h"
#include "model/startup/startup_data.h"
#include "shop/gold_store/gold_store_screen.h"
#include "shop/offers/date_time_countdown_displayer.h"
#include "shop/offers/offer_button.h"
#include "shop/packs/pack_icons_main_ui_buttons.h"
#include "shop/packs/packs_pop_up.h"
#include "shop/sales/sales_main_ui_manager.h"
#include "shop/shop_needs.h"
#include "shop/status_bar/status_bar_view.h"

namespace brinvale {
namespace {

using enum DictionaryKeys;

/// Has the dates read again whenever counting by ticks may have fallen behind them.
template <class Counter>
void KeepUpToDate(Counter& counter, void (Counter::*check)(), const ShopNeeds& data,
                  std::initializer_list<OfferButton*> buttons) {
    Listen(data.connection.userDataResponseEvent, counter, check);
    Listen(data.foundation.onAppRegainedFocus, counter, check);
    for (OfferButton* button : buttons) {
        // The check goes through CallAfter instead of running inside the countdown's own callback,
        // since it may show or hide the very button that is counting. The counter is held by
        // reference and must outlive the countdown.
        button->parts.countdown.endCallback = [&counter, check] { counter.CallAfter(0, check); };
    }
}

PackIconsMainUIButtons& BuildPackIcons(SceneObject& holder, SceneObject& rail,
                                       const ShopNeeds& data) {
    using Icons = PackIconsMainUIButtons;
    auto& starter = BuildOfferButton(rail, "StarterPack", "packs/starter", pack_icon_starter);
    auto& location = BuildOfferButton(rail, "LocationPack", "packs/location", pack_icon_location);
    // The caption stays empty because DressScheduledIcon sets it from the packs' status once the
    // pack is active.
    auto& scheduled = BuildOfferButton(rail, "ScheduledPack", "packs/scheduled", "");
    auto& icons = holder.Add<Icons>({data, starter, location, scheduled});

    starter.parts.button.onClick.Add(icons, &Icons::StarterPackBtnClicked);
    location.parts.button.onClick.Add(icons, &Icons::LocationPackBtnClicked);
    scheduled.parts.button.onClick.Add(icons, &Icons::ScheduledPackBtnClicked);
    // The picture may arrive after the button is already on show, so the button is dressed again
    // then.
    Listen(data.shop.onScheduledPackIconDownloaded, icons, &Icons::ScheduleIconHasBeenDownloaded);
    KeepUpToDate(icons, &Icons::CheckTimers, data, {&starter, &location, &scheduled});
    return icons;
}

SalesMainUIManager& BuildSale(SceneObject& holder, const OfferPlaces& places,
                              const ShopNeeds& data) {
    SceneObject& label = ui::Ribbon(*places.statusBar.goldPlus.Parent(), mainui_sale,
                                    Placement::Around(anchors::bottom, {150, 48}, {6, -16}))
                             .object;
    label.name = "SaleLabel";
    // Without this the label could catch touches meant for the gold counter it sits on.
    label.Get<Image>().SetTakesTouches(false);
    label.SetActive(false);

    auto& button = BuildOfferButton(places.rail, "Sale", "icons/sale", mainui_sale);
    auto& sale = holder.Add<SalesMainUIManager>(
        {label, button, data.shop.packsStatus, data.shop.currentSale});
    // The needs are copied into the callback, which may run after this function's reference to
    // them is gone.
    button.parts.button.onClick.Add(sale, [data] { data.shop.openGoldStore.Raise(); });
    Listen(data.foundation.onAppLoosedFocus, sale, &SalesMainUIManager::OnAppLosedFocus);
    KeepUpToDate(sale, &SalesMainUIManager::CheckTimeLeft, data, {&button});
    return sale;
}

}  // namespace

void BuildOffers(const OfferPlaces& places, const ShopNeeds& data, const Economy& economy,
                 ShopOperations& server, ResourcesLoader& resources, StoreManager& store) {
    SceneObject& holder = places.canvas.AddChild("OfferTimers");
    // The packs listen first: the sale's button depends on what they show.
    PackIconsMainUIButtons& icons = BuildPackIcons(holder, places.rail, data);
    SalesMainUIManager& sale = BuildSale(holder, places, data);
    PacksPopUp& popUp = BuildPacksPopUp(places.canvas, data, economy, server, resources, store);

    icons.onPackOffersChanged.Add(sale, &SalesMainUIManager::CheckTimeLeft);
    sale.onSaleChanged.Add(places.goldStore, &FishGoldStoreScreen::DisplayData);
    icons.onOpenPackPopUp.Add(popUp, &PacksPopUp::OpenPopUp);
    // This closes a circle: the purchase makes the icons check their times, which may hide a
    // button and raise onPackOffersChanged, which in turn reaches the sale.
    popUp.onPackPurchased.Add(icons, &PackIconsMainUIButtons::PackageHasBeenPurchased);
    popUp.onOpenChanged.Add(holder,
                            [bar = places.statusBar](bool open) { bar.AllowShopping(!open); });
}

}  // namespace brinvale
