#pragma once

#include "foundations/data/game_event.h"

namespace brinvale {

/// What RewardedAdsManager announces, always on the main thread.
struct AdvertEvents {
    /// One of the two answers each RequestAd.
    GameEvent onAdCanBeShownNowEvent;
    GameEvent onNotAvailableAdEvent;

    GameEvent onAdLoadedEvent;
    GameEvent onAdFailedToLoadEvent;
    GameEvent onAdOpeningEvent;
    GameEvent onAdFailedToShowEvent;
    /// The advert was watched to its end. It comes just before the closing.
    GameEvent onUserEarnedRewardEvent;
    GameEvent OnAdClosedEvent;
};

}  // namespace brinvale
