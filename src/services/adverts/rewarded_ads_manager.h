#pragma once

#include "engine/core/component.h"
#include "services/adverts/advert_events.h"
#include "services/adverts/rewarded_video.h"

namespace brinvale {

/// Keeps one rewarded video loaded, shows it on request, and turns the network's reports into
/// events. The first scene makes one for the whole run and hands it to what plays adverts.
class RewardedAdsManager : public Component {
public:
    struct Config {
        const AdvertEvents& events;
        /// Without one, no advert is ever available.
        AdvertNetwork network;
    };
    explicit RewardedAdsManager(Config config) : config(std::move(config)) {}

    bool IsAdAvialable() const { return rewardedAd && rewardedAd->IsLoaded(); }
    /// Answered once, by onAdCanBeShownNowEvent or onNotAvailableAdEvent.
    void RequestAd();
    /// Does nothing unless an advert is loaded.
    void ShowAd();
    void CreateAndLoadRewardedAd();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void AnswerRequest(const GameEvent& answer);

    Config config;
    AdvertFlags flags;
    std::unique_ptr<RewardedVideo> rewardedAd;
    bool waitingForAdLoadConfirmation = false;
};

}  // namespace brinvale
