/*
 * Runs the pack pop-up through its states. OpenPopUp starts in Loading and asks the server for the
 * contents, and DisplayContent moves on to Showing when they arrive; a purchase that succeeds in
 * view leads to Bought, and ClosePopUp ends in Closed. The pack being bought is kept as a separate
 * copy in waitingIAPServerConfirmation, so its result can be applied whatever the window shows by
 * then. DisplayPrices draws the footer from the state, that copy and the store's catalogue, and
 * has to be called after a change to any of them.
 */
#include "shop/packs/packs_pop_up.h"

#include "economy/currency/confirmation_text.h"
#include "economy/currency/token_delivery.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/device/shell.h"
#include "foundations/foundation_data.h"
#include "foundations/kit/kit.h"
#include "foundations/popups/ui_animations.h"
#include "foundations/text/time_span_formater.h"
#include "model/shop/shop_data.h"
#include "model/worldmap/worldmap_data.h"
#include "server/operations/shop.h"
#include "services/store/store_manager.h"
#include "shop/offers/offer_window.h"
#include "shop/shop_needs.h"
#include "startup/content/resources_loader.h"

namespace brinvale {
namespace {

using enum DictionaryKeys;

constexpr float secondsBetweenCurrencies = 0.5f;
/// For a pack without currencies, which has no tokens to wait for.
constexpr float secondsToReadConfirmation = 1.5f;

}  // namespace

void PacksPopUp::OpenPopUp(PackType type) {
    // The server may have granted it by now, and would refuse to describe it.
    if (waitingIAPServerConfirmation && waitingIAPServerConfirmation->type == type) {
        state = State::Showing;
        // The copy already holds the goods and texts, so nothing has to be loaded for it.
        shown = *waitingIAPServerConfirmation;
    } else {
        state = State::Loading;
        // The goods, size and texts start empty, which hides the ribbons until DisplayContent
        // fills them.
        shown = {.type = type, .offer = config.data.shop.packsStatus.Of(type)};
        config.server.PackContents(type);
    }
    // Drops the delayed ClosePopUp that a purchase without currencies may have left, which would
    // shut the window just opened.
    CancelAllCalls();
    onOpenChanged.Invoke(true);

    // Asked for before DisplayPrices, which shows the loading icon while the catalogue is on its
    // way.
    config.store.LoadCatalogue();
    DisplayHeader();
    DisplayRibbons();
    DisplayPrices();

    config.frame.window.SetActive(true);
    config.confirmation.Initialize();
    config.frame.animations.SetTouchBGDelegate([this] { ClosePopUp(); });
    config.frame.animations.PopUp();
    // Fills the expiry bar at once instead of at the next tick, and closes the window again if the
    // offer has already run out.
    Tick();
}

void PacksPopUp::DisplayHeader() {
    const auto& language = config.data.foundation.language;
    const SOPacksStatus& packs = config.data.shop.packsStatus;
    Resources& builtIn = GetEngine().resources;

    if (shown.type == PackType::starter_pack) {
        // The title is kept in shown as well as displayed, because it goes to the store with the
        // purchase and into the scheduled pack's confirmation.
        shown.title = language.GetTranslation(pack_starterpack_title);
        config.subtitle.SetText(language.GetTranslation(pack_starterpack_subtitle));
        config.icon.SetSprite(builtIn.GetSprite("packs/starter"));
    } else if (shown.type == PackType::location_pack) {
        const auto place = language.GetTranslation(config.data.worldmap.playerLocationName.Value);
        shown.title = language.Format(pack_locationpack_title, place);
        config.subtitle.SetText(language.Format(pack_locationpack_subtitle, place));
        config.icon.SetSprite(builtIn.GetSprite("packs/location"));
    } else {
        const bool debugBuild = GetEngine().device.shell.Facts().debugBuild;
        shown.title = language.GetTranslation(packs.ScheduledTitleKey(debugBuild));
        config.subtitle.SetText(language.GetTranslation(packs.ScheduledDescriptionKey(debugBuild)));
        config.icon.SetSprite(packs.schedulePackIcon ? packs.schedulePackIcon
                                                     : builtIn.GetSprite("packs/scheduled"));
    }
    config.frame.title.SetText(shown.title);
    config.redButton.SetText(language.GetTranslation(shown.type == PackType::starter_pack
                                                         ? pack_starterpack_redbutton
                                                         : pack_locationpack_redbutton));
}

void PacksPopUp::DisplayContent() {
    // An answer that comes after the window was closed or the pack bought is dropped; it would
    // otherwise set the state back to Showing.
    if (state != State::Loading && state != State::Showing) return;
    state = State::Showing;

    const auto& language = config.data.foundation.language;
    const PacksContentsInfo& info = config.data.shop.currentPackContent.currentPack;
    // The size is the key to the pack's price in the catalogue. The starter pack replaces it with
    // a fixed one below.
    shown.size = info.pack_size;
    shown.goods = RibbonsOfPack(info, language);
    if (shown.type == PackType::starter_pack) {
        shown.size = "starter";
        shown.confirmation = language.GetTranslation(pack_starterpack_confirmation_text);
    } else if (shown.type == PackType::location_pack) {
        shown.confirmation = language.Format(pack_locationpack_confirmation_text,
                                             language.GetTranslation(info.location));
    } else {
        shown.confirmation = language.Format(pack_scheduledpack_confirmation_pack, shown.title);
    }
    DisplayRibbons();
    DisplayPrices();
}

void PacksPopUp::DisplayRibbons() {
    for (std::size_t i = 0; i < config.ribbons.size(); ++i) {
        const Ribbon& ribbon = config.ribbons[i];
        // With two goods and five ribbons, the first two show and the other three are switched
        // off, which also clears what a previous pack left.
        ribbon.band.Object().SetActive(i < shown.goods.size());
        if (i >= shown.goods.size()) continue;

        const PackRibbon& good = shown.goods[i];
        // The colour's place in RibbonColor is the index here, so the enum and the configured
        // colours must keep the same order.
        ribbon.band.SetColor(config.ribbonColors.at(static_cast<std::size_t>(good.color)));
        ribbon.icon.SetSprite(config.resources.GetSprite(good.sprite));
        ribbon.mainText.SetText(good.mainText);
        ribbon.secondText.SetText(good.secondText);
    }
}

void PacksPopUp::DisplayPrices() {
    const StoreCatalogue& catalogue = config.store.Catalogue();
    // While a purchase is pending this holds for any pack on show, so a second one cannot be
    // started.
    const bool waiting = state == State::Loading || waitingIAPServerConfirmation ||
                         config.store.IsLoadingCatalogue();
    // At most one of the loading icon, the closed notice and the purchase button shows. In Bought,
    // with nothing left to wait for, none of them does.
    const bool ready = state == State::Showing && !waiting;
    const std::string price = catalogue.PackPrice(shown.size);
    const std::string regular =
        shown.type == PackType::starter_pack ? catalogue.PackPrice("starter_regular") : "";

    config.loadingIcon.SetActive(waiting);
    config.storeClosed.SetActive(ready && price.empty());
    config.purchaseButton.object.SetActive(ready && !price.empty());
    config.purchaseButton.label.SetText(price);
    config.regularPrice.Object().SetActive(ready && !price.empty() && !regular.empty());
    config.regularPrice.SetText(fmt::format("<s>{}</s>", regular));
}

// By the date, so that time in the background counts too.
void PacksPopUp::Tick() {
    // In Bought the window stays past the end of the offer, so that the tokens can still land.
    if (state != State::Loading && state != State::Showing) return;
    const int left = WholeSecondsUntil(GetEngine().device.wallClock, shown.offer.expirationDate);
    if (left <= 0) return ClosePopUp();

    const auto& language = config.data.foundation.language;
    config.expiry.label.SetText(language.Format(
        pack_offer_expires_in, TimeSpanFormater(language).DinamicFormatFromSeconds(left)));
    // The bar fills as time runs out: with a total of 3600 seconds and 900 left it stands at 0.75.
    config.expiry.fill.SetProgress(InverseLerp(shown.offer.status.total_time, 0, left));
}

void PacksPopUp::PurchaseButtonPressed() {
    if (state != State::Showing || waitingIAPServerConfirmation) return;
    if (shown.type == PackType::starter_pack) Log("BUY STARTER PACK!");
    // Stored before the store is called, so that PurchaseEnded finds the pack even if the result
    // comes at once.
    waitingIAPServerConfirmation = shown;
    DisplayPrices();
    config.store.Buy({std::string(WireName(shown.type)), shown.title,
                      config.store.Catalogue().PackPrice(shown.size)});
}

void PacksPopUp::PurchaseEnded(const PurchaseResult& result) {
    auto& waiting = waitingIAPServerConfirmation;
    // Results for other products, or with no purchase under way here, are ignored.
    if (!waiting || result.productId != WireName(waiting->type)) return;
    // Cleared for every outcome, so that after a failure DisplayPrices can offer the button again.
    const Pack pack = *std::exchange(waiting, std::nullopt);
    if (result.outcome == PurchaseOutcome::Succeeded) StartPackContentApplication(pack);
    DisplayPrices();
}

void PacksPopUp::StartPackContentApplication(const Pack& bought) {
    const bool inView = state != State::Closed && shown.type == bought.type;
    // Set before the flight starts, because TokensArrived counts down from it.
    currenciesToArrive = static_cast<int>(std::ranges::count_if(
        bought.goods, [](const PackRibbon& good) { return good.currency.has_value(); }));
    if (inView) {
        state = State::Bought;
        config.confirmation.SetTextAndAnimate(bought.confirmation);
        // No token will arrive to close the window in this case, so a timer does it.
        if (currenciesToArrive == 0) CallAfter(secondsToReadConfirmation, &PacksPopUp::ClosePopUp);
    }
    StartRoutine(FlyCurrencies(bought.goods, inView));
    onPackPurchased.Invoke(bought.type);
}

// The goods are taken by value because the routine runs on across its pauses, after the caller's
// pack is gone.
Routine PacksPopUp::FlyCurrencies(std::vector<PackRibbon> goods, bool fromRibbons) {
    for (std::size_t i = 0; i < goods.size(); ++i) {
        if (!goods[i].currency) continue;
        // Asked anew for each currency, as the window may be closed or show another pack after a
        // pause. The tokens then start from the pop-up's own object, as do those of goods beyond
        // the last ribbon.
        const bool hasRibbon = fromRibbons && state == State::Bought && i < config.ribbons.size();
        config.tokens.Deliver(*goods[i].currency,
                              hasRibbon ? config.ribbons[i].icon.Object() : Object());
        co_await Seconds(secondsBetweenCurrencies);
    }
}

void PacksPopUp::TokensArrived() {
    // With three currencies the third arrival closes the window, but only if it still shows the
    // bought pack's confirmation.
    if (--currenciesToArrive <= 0 && state == State::Bought) ClosePopUp();
}

void PacksPopUp::ClosePopUp() {
    // The close button, a touch on the background, the timer and the last token can all lead here.
    // Only the first call after an opening gets through, so listeners hear of one closing. A
    // pending purchase is kept.
    if (std::exchange(state, State::Closed) == State::Closed) return;
    Log("CLOSING POPUP!!!");
    onOpenChanged.Invoke(false);
    config.frame.animations.PopOut();
}

}  // namespace brinvale
