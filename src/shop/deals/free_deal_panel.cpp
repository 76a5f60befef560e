/*
 * Takes the gift from check to claim through one state, which decides what the panel shows.
 * CheckRewardStatus picks the state from the current deal and the advert service, and Enter
 * switches the panels and buttons to match. A claim runs from ButtonClicked, through an advert if
 * one is needed, to Claim, and ends in ApplyReward. Three flags carry it across those separate
 * calls, and the step that uses a flag also clears it.
 */
#include "shop/deals/free_deal_panel.h"

#include "economy/currency/token_delivery.h"
#include "engine/core/scene_object.h"
#include "engine/ui/text.h"
#include "foundations/foundation_data.h"
#include "foundations/text/strings_formater.h"
#include "foundations/text/time_span_formater.h"
#include "model/shop/shop_data.h"
#include "server/operations/shop.h"
#include "services/adverts/rewarded_ads_manager.h"
#include "shop/deals/deal_goods.h"
#include "shop/screen/shop_checkout.h"
#include "shop/shop_needs.h"
#include "startup/content/resources_loader.h"

namespace brinvale {

Deal& FreeDealPanel::Current() const {
    return config.shop.data.shop.playerDeals.FreeDeal;
}

void FreeDealPanel::CheckRewardStatus() {
    // Asking for another advert would drop the one that is playing.
    if (adHasBeenLaunched) return;
    RewardedAdsManager& adverts = config.adverts;
    if (!Current().available) return Enter(State::NotReady);
    if (Current().skip_ad) return Enter(State::JustClaim);
    if (adverts.IsAdAvialable()) return Enter(State::WatchAndClaim);
    // The state is entered before the request, because AdAnswered drops an answer that finds any
    // other state, even one given within the call.
    Enter(State::WaitingForAd);
    adverts.RequestAd();
}

void FreeDealPanel::AdAnswered(State next) {
    // A late answer is ignored once the panel has moved on, for example to NotReady, so it can't
    // bring back a claim button.
    if (state == State::WaitingForAd) Enter(next);
}

void FreeDealPanel::Enter(State next) {
    state = next;
    const bool ready = state == State::JustClaim || state == State::WatchAndClaim;
    config.loadingIcon.SetActive(state == State::WaitingForAd);
    config.notReadyPanel.SetActive(state == State::NotReady);
    config.readyPanel.SetActive(ready);
    config.claimButton.SetActive(state == State::JustClaim);
    config.watchAndClaimButton.SetActive(state == State::WatchAndClaim);
    if (ready) DisplayReward();
}

void FreeDealPanel::DisplayReward() {
    Log("Didplaying free deal!!!");
    const DealGood good = GoodOfFreeDeal(Current().contents, config.shop.data.foundation.language)
                              .value_or(DealGood{"icons/gift", ui::backdrop::gold});
    // Kept for ApplyReward, which delivers this currency without reading the deal's contents
    // again.
    rewardCurrency = good.currency;
    config.reward.SetBackdrop(good.backdrop);
    config.reward.Show(config.shop.resources.GetSprite(good.sprite));
    config.prizeText.SetText(good.description);
}

void FreeDealPanel::SetTimeLeftBar(float fillAmount, int secondsLeft) {
    const auto& language = config.shop.data.foundation.language;
    config.countdown.fill.SetProgress(fillAmount);
    config.countdown.label.SetText(
        language.GetTranslation(DictionaryKeys::Shop_promo_next_free_deal) + " " +
        StringsFormater::ToUpper(TimeSpanFormater(language).DinamicFormatFromSeconds(secondsLeft)));
}

void FreeDealPanel::ButtonClicked() {
    if (state == State::JustClaim) return Claim();
    RewardedAdsManager& adverts = config.adverts;
    // The advert offered earlier may be gone by the time of the click. The new check then picks a
    // fresh state and may request another.
    if (!adverts.IsAdAvialable()) return CheckRewardStatus();
    adHasBeenLaunched = true;
    adverts.ShowAd();
}

void FreeDealPanel::OnAdWasClosed() {
    // A close that this panel did not launch is ignored. The flag must be down before
    // CheckRewardStatus, which returns early while it is up. The reward has to be reported before
    // the close, since OnAdRewardGotten copies this same flag.
    if (!std::exchange(adHasBeenLaunched, false)) return;
    if (std::exchange(adRewardGotten, false)) return Claim();
    CheckRewardStatus();
}

void FreeDealPanel::Claim() {
    // Another day's gift may have come while the advert played: what flies is what is claimed.
    DisplayReward();
    freeDealRewardHasBeenClaimed = true;
    config.shop.checkout.Begin({ShopPurchaseType::deal});
    config.shop.server.ShopBuyDeal(DealType::free_deal);
}

void FreeDealPanel::ApplyReward() {
    if (!std::exchange(freeDealRewardHasBeenClaimed, false)) return;
    if (rewardCurrency) config.shop.tokens.Deliver(*rewardCurrency, config.reward.object);
    config.shop.checkout.Finish(config.shop.data.foundation.language.GetTranslation(
        DictionaryKeys::Shop_promo_free_deal_content_added));
    // The local deal is spent first, so that the check below ends in NotReady instead of offering
    // the same gift again.
    Current().available = false;
    Current().contents = {};
    CheckRewardStatus();
}

}  // namespace brinvale
