#pragma once

#include <atomic>
#include <functional>
#include <memory>

namespace brinvale {

/// What an advert network reports. It may set these from any thread.
struct AdvertFlags {
    std::atomic<bool> loaded;
    std::atomic<bool> failedToLoad;
    std::atomic<bool> opening;
    std::atomic<bool> failedToShow;
    std::atomic<bool> userEarnedReward;
    std::atomic<bool> closed;
};

/// One advert of a network, which loads from the moment that it is made and can be shown once.
/// It reports nothing after it is destroyed.
class RewardedVideo {
public:
    virtual ~RewardedVideo() = default;

    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

/// The port to an advert network: starts loading an advert. It gives none when it knows at once
/// that there is none.
using AdvertNetwork = std::function<std::unique_ptr<RewardedVideo>(AdvertFlags&)>;

}  // namespace brinvale
