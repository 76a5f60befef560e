#pragma once

#include "foundations/kit/indicators.h"
#include "model/currencies/currencies.h"
#include "shop/goods/offer_tile.h"
#include "shop/screen/shop_context.h"

#include <optional>

namespace brinvale {

class RewardedAdsManager;
struct Deal;

/// The day's gift. It costs the watching of an advert, unless the server waives that or there is
/// none to watch. It sits on an object that stays active.
class FreeDealPanel : public Component {
public:
    struct Config {
        ShopContext shop;
        RewardedAdsManager& adverts;
        SceneObject& readyPanel;
        SceneObject& notReadyPanel;
        SceneObject& loadingIcon;
        ui::ShowcaseWidget reward;
        Text& prizeText;
        SceneObject& claimButton;
        SceneObject& watchAndClaimButton;
        ui::BarWidget countdown;
    };
    explicit FreeDealPanel(Config config) : config(config) {}

    void CheckRewardStatus();
    void SetTimeLeftBar(float fillAmount, int secondsLeft);
    /// Either claim button.
    void ButtonClicked();
    void ApplyReward();

    void RequestAdResponsePositive() { AdAnswered(State::WatchAndClaim); }
    void RequestAdResponseNegative() { AdAnswered(State::JustClaim); }
    void OnAdRewardGotten() { adRewardGotten = adHasBeenLaunched; }
    void OnAdWasClosed();

private:
    enum class State { NotReady, WaitingForAd, JustClaim, WatchAndClaim };

    Deal& Current() const;
    void Enter(State next);
    void DisplayReward();
    void AdAnswered(State next);
    void Claim();

    Config config;
    State state = State::NotReady;
    std::optional<Currencies> rewardCurrency;
    bool adHasBeenLaunched = false;
    bool adRewardGotten = false;
    bool freeDealRewardHasBeenClaimed = false;
};

}  // namespace brinvale
