/*
 * Runs the real client against the real development server, once over a socket and once over HTTP.
 * Each step makes one call on the client, then Settle carries messages back and forth and compares
 * the balances of both sides. The server, its store and the client live through the whole test, so
 * later steps work on the state left by earlier ones.
 */
#include "engine/core/log.h"
#include "gateway.h"
#include "rules/game_server.h"

namespace brinvale {
namespace {

/// The client and the development server share no code, so only a test keeps their records alike.
class AgainstDevServer : public testing::TestWithParam<ServerProtocol> {
protected:
    /// Carries requests and replies until there are no more, and expects the same balances on
    /// both sides.
    void Settle() {
        const bool socket = GetParam() == ServerProtocol::WSS;
        // A reply can make the client ask for more, so one round is not enough. The limit ends the
        // test even if the two sides never stop talking.
        for (int round = 0; round < 12; ++round) {
            // Over HTTP there is no socket, and TakeFrames would reach for the last of an empty
            // list.
            for (const std::string& frame : socket ? gateway.TakeFrames() : Frames()) {
                gateway.Socket().Push(session.Answer(frame));
                for (const std::string& push : session.TakePushes()) gateway.Socket().Push(push);
            }
            // The posts are never cleared here, so the index, kept between calls, makes sure that
            // each is answered once.
            for (; answered < gateway.Posts().size(); ++answered) {
                FakeNetwork::Exchange& post = gateway.Posts()[answered];
                const std::string path = post.request.url.substr(post.request.url.rfind('/'));
                post.Answer(200,
                            server.Answer({path, devserver::EncodeForm(*post.request.form)}).body);
            }
            // Lets the client handle the replies and send what follows from them, ready for the
            // next round.
            gateway.stage.RunFrame();
        }

        const devserver::Player player = store.Load(1);
        const CurrenciesData& shown = gateway.data.currencies;
        EXPECT_EQ(int64_t{shown.instantPlayerBucks.Value}, player.Count("bucks"));
        EXPECT_EQ(int64_t{shown.instantPlayerGold.Value}, player.Count("gold"));
        EXPECT_EQ(int64_t{shown.instantPlayerCrystals.Value}, player.Count("crystals"));
        EXPECT_EQ(int64_t{shown.instantPlayerWood.Value}, player.Count("wood"));
        EXPECT_EQ(int64_t{shown.instantPlayerStars.Value}, player.Count("stars"));
        // A dialog would mean that the client took some reply for an error.
        EXPECT_THAT(gateway.Dialogs(), testing::IsEmpty());
    }

    // The server is built from the store and the dice, and the session from the server, so the
    // order of these members matters.
    devserver::Store store;
    devserver::Dice dice{1};
    devserver::GameServer server{
        {BRINVALE_SERVER_CONTENT, store, dice, [] { return 1'800'000'000; }, "veteran"}};
    devserver::GameServer::Session session{server};
    Gateway gateway{GetParam(), false};
    std::size_t answered = 0;
    // A reply the client cannot read shows up only in the log, so such a line fails the test.
    LogListener complaints{[](LogKind kind, std::string_view line) {
        EXPECT_FALSE(kind == LogKind::Exception || line.starts_with("Dropped")) << line;
    }};
};

TEST_P(AgainstDevServer, ReadsEveryReply) {
    // A socket has to be accepted before the sign-in can start. Over HTTP the first post is
    // already waiting.
    if (GetParam() == ServerProtocol::WSS) gateway.Accept();
    Settle();

    const std::vector<MissingCurrency> missing = {{Currencies::FishBuck, 31}};
    // The order counts, since all steps share one player: a cast comes before its catch, for
    // example.
    const std::function<void()> steps[] = {
        [&] { gateway->LocationList(); },
        [&] { gateway->LocationSelect("dalalven"); },
        [&] { gateway->LocationFish(); },
        [&] { gateway->FishLabList(); },
        [&] { gateway->FishLabResearch("salmo_salar"); },
        [&] { gateway->ShopItems(); },
        [&] { gateway->ShopBuyBait("bait_silurus_glanis", Currencies::FishGold); },
        [&] { gateway->ShopBuyBucks(500); },
        [&] { gateway->ShopBuyCrystals(50); },
        [&] { gateway->ShopBuyBooster("booster_bite"); },
        [&] { gateway->ShopBuyWood(WoodShopVariant::half); },
        [&] { gateway->ShopBuyDeal(DealType::daily_deal); },
        [&] { gateway->ShopBuyDeal(DealType::free_deal); },
        [&] { gateway->CurrenyExchange(missing); },
        [&] { gateway->CurrencyExchange_Confirmation(missing, 4); },
        [&] { gateway->PackContents(PackType::scheduled_pack); },
        [&] { gateway->FetchBaitList(); },
        [&] { gateway->BaitSelect("bait_silurus_glanis"); },
        [&] { gateway->FishCast(10, "booster_weight,booster_bite"); },
        [&] { gateway->FishCatch(true); },
        [&] { gateway->ProfileGet(); },
        [&] { gateway->SettingsGet(); },
        [&] { gateway->SettingsUpdate_Username("Old Salt"); },
        [&] { gateway->PlayerFeedback("More pike"); },
        [&] { gateway->UserBuildings(); },
        [&] { gateway->OrderBoard(); },
        [&] { gateway->FetchUserData(); },
    };
    for (const auto& step : steps) {
        // The distance from the first step is its index, which a failure then shows.
        SCOPED_TRACE(&step - steps);
        step();
        Settle();
    }
    EXPECT_EQ(store.Load(1).fishCaught, 271);
}

INSTANTIATE_TEST_SUITE_P(BothTransports, AgainstDevServer,
                         testing::Values(ServerProtocol::WSS, ServerProtocol::HTTP));

}  // namespace
}  // namespace brinvale
