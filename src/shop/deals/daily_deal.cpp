/*
 * Drives the panel of the deal of the day, which is loading, on offer or already taken. The
 * purchase date stored on the device, compared with the date of the current deal, decides between
 * the last two. Each tick updates the countdown, which also feeds the free deal's bar; when it
 * runs out, the panel shows loading and asks the server for new shop items. A confirmed purchase
 * sends the bought tokens flying, stores the date and then switches the panel.
 */
#include "shop/deals/daily_deal.h"

#include "economy/currency/token_delivery.h"
#include "engine/core/engine.h"
#include "engine/device/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundations/foundation_data.h"
#include "foundations/text/number_formater.h"
#include "foundations/text/strings_formater.h"
#include "foundations/text/time_span_formater.h"
#include "model/currencies/currencies_data.h"
#include "model/shop/shop_data.h"
#include "server/operations/shop.h"
#include "shop/deals/free_deal_panel.h"
#include "shop/screen/shop_checkout.h"
#include "shop/shop_needs.h"
#include "startup/content/resources_loader.h"

namespace brinvale {
namespace {

constexpr char lastPurchasedKey[] = "LastDailyDealPurchased";
constexpr float secondsPerDay = 86400;
constexpr float secondsBetweenCurrencies = 0.5f;

}  // namespace

// Looked up afresh on each use, so the panel follows whatever deal the shop data holds now.
const Deal& DailyDeal::Current() const {
    return config.shop.data.shop.playerDeals.DailyDeal;
}

void DailyDeal::SetDealData() {
    Log("DISPLAYING DAILY DEAL DEAL!!!");
    ShowLoading(false);
    SetStatus();
}

void DailyDeal::SetStatus() {
    // Storing the date instead of a flag means that the next deal, with another date, is on offer
    // without the key being cleared.
    const bool bought = Prefs().HasKey(lastPurchasedKey) &&
                        Prefs().GetString(lastPurchasedKey) == Current().deal_date;
    // ShowCountdown picks its wording by this flag, so the status must be set before the countdown
    // is shown.
    expiresInTypeTimer = Current().available && !bought;
    config.contentPanel.SetActive(expiresInTypeTimer);
    config.price.object.SetActive(expiresInTypeTimer);
    config.alreadyPurchasedPanel.SetActive(!expiresInTypeTimer);
    if (expiresInTypeTimer) DisplayContent();
}

void DailyDeal::DisplayContent() {
    goods = GoodsOfDailyDeal(Current().contents, config.shop.data.foundation.language);
    // Dropped from the end: three goods on two ribbons lose the third. This also keeps the index
    // that FlyCurrencies uses within the ribbons.
    while (goods.size() > config.ribbons.size()) {
        Log("SOMEHOW THERE ARE MORE THAN 2 ITEMS IN THE DEAL");
        goods.pop_back();
    }
    for (std::size_t i = 0; i < config.ribbons.size(); ++i) {
        const Ribbon& ribbon = config.ribbons[i];
        ribbon.object.SetActive(i < goods.size());
        if (i >= goods.size()) continue;
        ribbon.showcase.SetBackdrop(goods[i].backdrop);
        ribbon.showcase.Show(config.shop.resources.GetSprite(goods[i].sprite));
        ribbon.showcase.amount.SetText(goods[i].amount);
        ribbon.description.SetText(goods[i].description);
    }
    config.plusSign.SetActive(goods.size() > 1);
    config.price.label.SetText(NumberFormater::Format(Current().gold));
    // Undoes the lock that ConfirmDealPurchased puts on the button, which would otherwise stay for
    // the next deal.
    config.price.button.SetInteractable(true);
}

void DailyDeal::ShowLoading(bool loading) {
    config.loadingIcon.SetActive(loading);
    config.completeContainer.SetActive(!loading);
}

void DailyDeal::StartProgressBar() {
    Log("We start progressBar");
    ticking = true;
    ShowCountdown();
}

// Only a tick asks for the next deals: a server that still has the old ones is asked once a second
// at most.
void DailyDeal::Tick() {
    // ShowCountdown does the drawing as well as the test, so it must come before the check for an
    // outstanding request. That flag holds back further requests until RefreshArrived clears it.
    if (!ticking || ShowCountdown() || refreshOutstanding) return;
    refreshOutstanding = true;
    config.freeDealPanel.CheckRewardStatus();
    config.shop.server.ShopItems();
}

bool DailyDeal::ShowCountdown() {
    const auto remaining =
        static_cast<int>(SecondsUntil(GetEngine().device.wallClock, Current().next_deal_date));
    // The cast drops fractions, so 0.9 seconds left already counts as time up.
    if (remaining <= 0) {
        ShowLoading(true);
        return false;
    }
    const auto& language = config.shop.data.foundation.language;
    const auto format = expiresInTypeTimer ? DictionaryKeys::Shop_promo_deal_offer_expires_in
                                           : DictionaryKeys::Shop_promo_next_deal_of_the_day_in;
    config.countdown.label.SetText(StringsFormater::ToUpper(
        language.Format(format, TimeSpanFormater(language).DinamicFormatFromSeconds(remaining))));

    // The bar fills over one day: with 21600 seconds left it stands at 1 - 0.25 = 0.75.
    const float progress = 1 - static_cast<float>(remaining) / secondsPerDay;
    config.countdown.fill.SetProgress(progress);
    config.freeDealPanel.SetTimeLeftBar(progress, remaining);
    return true;
}

void DailyDeal::PurchaseDeal() {
    const ShopNeeds& data = config.shop.data;
    // Compares by value even if one side is unsigned. A player with exactly the price can buy; one
    // with less is led to the gold store and no order is sent.
    if (std::cmp_less(data.currencies.playerGold.Value, Current().gold)) {
        return data.shop.openGoldStore.Raise();
    }
    Log("We we call the callback");
    config.shop.checkout.Begin({ShopPurchaseType::deal});
    config.shop.server.ShopBuyDeal(DealType::daily_deal);
}

void DailyDeal::ConfirmDealPurchased() {
    config.shop.tokens.Settle(Currencies::FishGold);
    config.price.button.SetInteractable(false);
    // The routine gets its own copy of the goods, because DisplayContent may replace the member
    // while the routine waits between two currencies.
    StartRoutine(FlyCurrencies(goods));
    Prefs().SetString(lastPurchasedKey, Current().deal_date);
    // With the date stored, SetStatus hides the ribbons. It is put off because the tokens start
    // from them.
    CallAfter(1, [this] {
        SetStatus();
        ShowCountdown();
    });
}

Routine DailyDeal::FlyCurrencies(std::vector<DealGood> bought) {
    // Stops at the first good without a currency, which is enough because GoodsOfDailyDeal lists
    // the currencies first.
    for (std::size_t i = 0; i < bought.size() && bought[i].currency; ++i) {
        const Currencies currency = *bought[i].currency;
        Log("Here we call flying currency for {}", WireName(currency));
        config.shop.tokens.Deliver(currency, config.ribbons[i].showcase.object, bought[i].count);
        co_await Seconds(secondsBetweenCurrencies);
    }
}

}  // namespace brinvale
