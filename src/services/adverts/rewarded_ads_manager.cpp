/*
 * Loads a rewarded video and reports on it by polling: the network sets flags, and OnUpdate turns
 * them into events on the component's own thread. A closed advert is followed at once by loading
 * the next.
 */
#include "services/adverts/rewarded_ads_manager.h"

#include "engine/core/scene_object.h"

namespace brinvale {

void RewardedAdsManager::OnCreate() {
    Object().KeepAcrossScenes();
}

void RewardedAdsManager::OnStart() {
    CreateAndLoadRewardedAd();
}

void RewardedAdsManager::RequestAd() {
    CreateAndLoadRewardedAd();
    waitingForAdLoadConfirmation = true;
}

void RewardedAdsManager::ShowAd() {
    if (!IsAdAvialable()) return;
    // A late report about the last advert must not pay for this one.
    flags.userEarnedReward = false;
    rewardedAd->Show();
}

void RewardedAdsManager::CreateAndLoadRewardedAd() {
    rewardedAd = config.network ? config.network(flags) : nullptr;
    // Having no advert takes the same path as a failed load, so a waiting RequestAd is still
    // answered in OnUpdate.
    if (!rewardedAd) flags.failedToLoad = true;
}

void RewardedAdsManager::OnUpdate() {
    const AdvertEvents& events = config.events;
    // The exchange reads and clears in one step, so a report set from another thread in between is
    // not lost.
    if (flags.loaded.exchange(false)) {
        events.onAdLoadedEvent.Raise();
        AnswerRequest(events.onAdCanBeShownNowEvent);
    }
    if (flags.failedToLoad.exchange(false)) {
        events.onAdFailedToLoadEvent.Raise();
        AnswerRequest(events.onNotAvailableAdEvent);
    }
    if (flags.opening.exchange(false)) events.onAdOpeningEvent.Raise();
    if (flags.failedToShow.exchange(false)) events.onAdFailedToShowEvent.Raise();
    if (flags.closed.exchange(false)) {
        if (flags.userEarnedReward.exchange(false)) events.onUserEarnedRewardEvent.Raise();
        events.OnAdClosedEvent.Raise();
        CreateAndLoadRewardedAd();
    }
}

void RewardedAdsManager::AnswerRequest(const GameEvent& answer) {
    if (std::exchange(waitingForAdLoadConfirmation, false)) answer.Raise();
}

}  // namespace brinvale
