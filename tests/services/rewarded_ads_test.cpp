/*
 * Runs RewardedAdsManager against a network played by the test. The manager hands its flags to the
 * network when it loads an advert; the test sets them, and Heard runs the frames in which they
 * become events. Showing an advert and raising an event both add a word to one list, so their
 * order can be checked together.
 */
#include "foundations/data/listen.h"
#include "services/adverts/rewarded_ads_manager.h"
#include "support/stage.h"

#include <gmock/gmock.h>

namespace brinvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The test plays the network, through `flags`.
struct RewardedAds : testing::Test {
    struct Video : RewardedVideo {
        explicit Video(RewardedAds& test) : test(test) {}
        bool IsLoaded() const override { return test.loaded; }
        void Show() override { test.heard.push_back("shown"); }
        RewardedAds& test;
    };

    RewardedAds() {
        const std::pair<GameEvent&, const char*> names[] = {
            {events.onAdLoadedEvent, "loaded"},         {events.onAdFailedToLoadEvent, "failed"},
            {events.onAdCanBeShownNowEvent, "yes"},     {events.onNotAvailableAdEvent, "no"},
            {events.onUserEarnedRewardEvent, "reward"}, {events.OnAdClosedEvent, "closed"}};
        for (const auto& entry : names) {
            Listen(entry.first, stage.scene,
                   [this, name = entry.second] { heard.push_back(name); });
        }
    }

    RewardedAdsManager& Add(AdvertNetwork network) {
        // Whatever is heard while the manager starts is thrown away, so a test begins with an
        // empty list.
        auto& ads = stage.scene.AddChild("Ads").Add<RewardedAdsManager>({events, network});
        Heard();
        return ads;
    }

    RewardedAdsManager& AddWithNetwork() {
        return Add([this](AdvertFlags& given) {
            flags = &given;
            ++loads;
            return std::make_unique<Video>(*this);
        });
    }

    std::vector<std::string> Heard() {
        stage.RunFrames(2);
        return std::exchange(heard, {});
    }

    AdvertEvents events;
    std::vector<std::string> heard;
    AdvertFlags* flags = nullptr;
    bool loaded = false;
    int loads = 0;
    // Declared last and so destroyed first, while the events and the list its listeners use still
    // exist.
    Stage stage;
};

TEST_F(RewardedAds, WithoutANetworkThereIsNoAdvert) {
    RewardedAdsManager& ads = Add({});
    ads.RequestAd();
    EXPECT_THAT(Heard(), ElementsAre("failed", "no"));
    EXPECT_FALSE(ads.IsAdAvialable());
}

TEST_F(RewardedAds, ARequestIsAnsweredOnceAndNothingUnloadedIsShown) {
    RewardedAdsManager& ads = AddWithNetwork();
    ads.RequestAd();
    ads.ShowAd();
    EXPECT_THAT(Heard(), IsEmpty());
    flags->failedToLoad = true;
    EXPECT_THAT(Heard(), ElementsAre("failed", "no"));
    // The request was already answered with "no", so a later load brings no "yes".
    flags->loaded = true;
    EXPECT_THAT(Heard(), ElementsAre("loaded"));
}

TEST_F(RewardedAds, TheRewardComesWithTheClosingOfItsOwnAdvert) {
    RewardedAdsManager& ads = AddWithNetwork();
    loaded = true;
    ads.ShowAd();
    flags->userEarnedReward = true;
    EXPECT_THAT(Heard(), ElementsAre("shown"));
    flags->closed = true;
    EXPECT_THAT(Heard(), ElementsAre("reward", "closed"));

    // This reward arrives after its advert has closed, and must not be credited to the next one.
    flags->userEarnedReward = true;  // Late.
    ads.ShowAd();
    flags->closed = true;
    EXPECT_THAT(Heard(), ElementsAre("shown", "closed"));
    // One load more than the two adverts shown.
    EXPECT_EQ(loads, 3);
}

}  // namespace
}  // namespace brinvale
