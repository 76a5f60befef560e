/*
 * Drives a running game through Journey to check how a shortfall in several currencies is paid for
 * with gold, and how the floating confirmation text starts, moves and goes. The exchange test asks
 * for the same bundle twice, first with one gold too few and then with exactly enough, and reloads
 * the first scene in between. Its two counters outlive the reload, so their values add up over the
 * whole test.
 */
#include <gmock/gmock.h>

#include "driver/journey.h"
#include "economy/currency/confirmation_text.h"
#include "economy/currency/currencies_exchanger.h"
#include "engine/core/engine.h"
#include "foundations/data/scene_names.h"
#include "model/game_data.h"
#include "scenes/scene_context.h"

namespace brinvale {
namespace {

TEST(Exchange, TwoCurrenciesAreBoughtAtOnePriceAndTheActionRunsOnce) {
    // The bundle costs 50 gold, so 49 is the largest amount that still fails.
    Journey journey({.arrange = [](devserver::Player& player) { player.owned["gold"] = 49; }});
    journey.Start();
    int actions = 0;
    int ownStoreOpenings = 0;
    // Fetches the exchanger from the context on every call, because the reload below replaces it
    // and a kept one would be dead.
    const auto exchange = [&] {
        journey.Context().services.exchanger->MissingCurrencyCallback(
            *journey.Find("MainCanvas"), {{Currencies::FishBuck, 300}, {Currencies::Wood, 100}},
            [&] { ++actions; }, [&] { ++ownStoreOpenings; });
        EXPECT_EQ(journey.Text("SimpleDialog/Description"),
                  "Use gold to get what's missing?<br><br>- Bucks (300)<br>- Wood (100)");
        EXPECT_EQ(journey.Text("FinishNow"), "50");
        journey.Tap("FinishNow");
        journey.RunFor(1);
    };
    exchange();
    EXPECT_EQ(ownStoreOpenings, 1);
    EXPECT_EQ(actions, 0);

    // A restart replaces the exchanger.
    journey.EditPlayer([](devserver::Player& player) { player.owned["gold"] = 50; });
    // Taken before the load, so that the handle turning false afterwards proves the old exchanger
    // is gone.
    const Handle<CurrenciesExchanger> first = journey.Context().services.exchanger;
    journey.GetEngine().scenes.Load(firstSceneName);
    journey.RunFor(1);
    journey.WaitUntilPlaying();
    EXPECT_FALSE(first);

    exchange();
    journey.ExpectCountersMatchServer();
    EXPECT_EQ(journey.Player().Count("wood"), 100);

    // Replies that nobody waits for.
    journey.Data().currencies.onCurrencyExchangeConfirmationReceived.Raise();
    // With no exchange pending, neither signal may open a dialog or run the earlier action again,
    // so the count stays at 1.
    journey.Data().currencies.onCurrencyExchangeResponseReceived.Raise();
    journey.RunFor(0.5f);
    EXPECT_FALSE(journey.Sees("SimpleDialog"));
    EXPECT_EQ(actions, 1);
}

TEST(Exchange, TheGeneralConfirmationTextFliesFromOnePlaceAndFades) {
    Journey journey;
    journey.Start();
    const auto fly = [&] {
        journey.GetEngine()
            .scenes.FindActive("GeneralConfirmationText")
            ->Get<GeneralConfirmationText>()
            .DisplayTextAndFade(DictionaryKeys::shop_wood_storage_full);
        EXPECT_EQ(journey.Text("Confirmation"), "Your wood storage is full.");
        const float start = journey.Find("Confirmation")->Position().y;
        journey.RunFor(1);
        EXPECT_GT(journey.Find("Confirmation")->Position().y, start);
        journey.WaitUntilGone("Confirmation");
        return start;
    };
    EXPECT_FALSE(journey.Sees("Confirmation"));
    // The second flight must start within one unit of the first, which fails if the text stays
    // where it drifted. The order in which the two calls run does not matter.
    EXPECT_NEAR(fly(), fly(), 1);
}

}  // namespace
}  // namespace brinvale
