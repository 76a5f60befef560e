/*
 * Plays the server against the client's connection code and checks sign-in, reconnecting,
 * restarts, time-outs and address building. A typical test pushes replies or breaks the fake
 * socket, then compares the frames sent, the stored preferences, the dialogs and the counted
 * events. Counters start at zero when they are asked for, and taking the frames empties the list
 * of the newest socket, so the place of those calls in a test decides what it sees.
 */
#include "gateway.h"
#include "server/operations/account.h"
#include "server/operations/shop.h"
#include "server/operations/town.h"
#include "server/operations/worldmap.h"

namespace brinvale {
namespace {

using testing::ElementsAre;
using testing::Pair;

/// What the reconnect pop-up is told.
struct PopUpEvents {
    // Counting starts here. Tests that pass in the result of SignIn() therefore leave out whatever
    // the sign-in itself raised.
    explicit PopUpEvents(Gateway& gateway)
        : opened(gateway.Count(gateway.data.connection.onConnectionLost)),
          reload(gateway.Count(gateway.data.connection.onReloadOffered)),
          closed(gateway.Count(gateway.data.connection.onConnectionRestored)) {}

    std::string Told() const {
        return fmt::format("open {} reload {} close {}", opened, reload, closed);
    }

    // These refer to counters owned by the gateway, so they stay up to date, and the gateway has
    // to outlive this object.
    const int& opened;
    const int& reload;
    const int& closed;
};

// Has no outer braces, because Push adds them. The HTTP test, which answers with a whole body,
// adds its own.
constexpr std::string_view registered =
    R"("user_id":"u2","access_token":"fresh-token","start_scene":"town")";

TEST(SignIn, ANewDeviceRegistersThenSignsIn) {
    Gateway gateway(ServerProtocol::WSS, false);
    // A user_id without an access_token does not make a known device: the leftover is removed and
    // registration follows.
    gateway.Prefs().SetString("user_id", "half a pair");
    // 65 seconds after midnight is 00:01:05, and an offset of minus one hour makes it 23:01:05,
    // the device_time expected below. A time sent in UTC would fail.
    gateway.stage.device.wallClock.now = DateTime(std::chrono::seconds(65));
    gateway.stage.device.wallClock.offset = std::chrono::hours(-1);
    EXPECT_EQ(gateway.Socket().url, "wss://game.test:8443");
    gateway.Accept();
    EXPECT_FALSE(gateway.Prefs().HasKey("user_id"));
    gateway.Push("user_register", registered);
    gateway.Push("user_auth");

    EXPECT_THAT(
        gateway.TakeFrames(),
        ElementsAre(R"({"request":"user_register","device_id":"test-device","platform":"Linux",)"
                    R"("language":"en","app_version":"1.0.0"})",
                    R"({"request":"user_auth","user_id":"u2","access_token":"fresh-token",)"
                    R"("app_version":"1.0.0","device_time":"23:01:05"})",
                    R"({"request":"user_data"})"));
    EXPECT_EQ(gateway.Prefs().GetString("access_token"), "fresh-token");
    EXPECT_EQ(gateway.data.connection.playerInitialScene.Value, "town");
    // The token belongs in the preferences and in the frames, but must not reach the log.
    EXPECT_EQ(gateway.stage.Logged("fresh-token"), 0);
}

TEST(SignIn, OverHttpThereIsNoSocketAndNoAuthMessage) {
    Gateway gateway(ServerProtocol::HTTP, false);
    EXPECT_EQ(gateway.LastPost().request.url, "https://game.test/user_register");
    EXPECT_THAT(*gateway.LastPost().request.form,
                ElementsAre(Pair("device_id", "test-device"), Pair("platform", "Linux"),
                            Pair("language", "en"), Pair("app_version", "1.0.0")));
    // Registration has already been posted by now, so the one post counted is the request for
    // user_data.
    const int& posts = gateway.Count(gateway.data.connection.postEvent);
    // In a format string doubled braces are literal ones, so this wraps the registered members in
    // a single pair.
    gateway.Answer(fmt::format("{{{}}}", registered));
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(gateway.LastPost().request.url, "https://game.test/user_data");
    EXPECT_TRUE(gateway.stage.device.network.connections.empty());
}

TEST(SignIn, PlayerDataKeepsTheDuelBaitAndMarksTheDevice) {
    Gateway gateway;
    FakeWallClock& clock = gateway.stage.device.wallClock;
    // The mark has to be in local time: one made in UTC would be two hours off, far beyond the
    // second allowed below.
    clock.offset = std::chrono::hours(2);
    gateway.SignIn();
    const std::string firstActivity = gateway.Prefs().GetString("first_activity_registered");
    const DateTime marked{DateTime::duration(std::stoll(firstActivity))};
    EXPECT_LT(std::chrono::abs(marked - clock.LocalNow()), std::chrono::seconds(1));
    const int& iconsNeeded = gateway.Count(gateway.data.shop.packsStatus.onScheduledPackIconNeeded);
    const int& positions = gateway.Count(gateway.data.meta.onCompetitionPositionUpdated);
    // The clock moves on so that writing the mark a second time would give a different value and
    // be noticed.
    clock.Advance(60);
    gateway.Prefs().SetInt("starter_pack_purchased", 1);
    // During a duel the bait in use has to survive the player data that arrives.
    gateway.data.foundation.fishingGameStatus.Value = FishingGameStatus::Duel;
    gateway.data.fishing.playerSelectedBait.bait = {"duel bait", -1};
    // The same data comes twice. The icon and position events are raised each time, but the
    // analytics event is logged once. Although 120 stars is also past 50, only the mark for 100 is
    // reported.
    for (int again = 0; again < 2; ++again) {
        gateway.Push("user_data", R"("stats":{"stars":120},"scheduled_pack":{"pack_id":"2"})");
    }

    EXPECT_EQ(gateway.data.fishing.playerSelectedBait.bait.bait_name, "duel bait");
    EXPECT_FALSE(gateway.Prefs().HasKey("starter_pack_purchased"));
    EXPECT_EQ(gateway.Prefs().GetString("first_activity_registered"), firstActivity);
    EXPECT_EQ(iconsNeeded, 2);
    EXPECT_EQ(positions, 2);
    EXPECT_EQ(gateway.stage.Logged("Analytics event: Reach100Stars"), 1);
    EXPECT_EQ(gateway.stage.Logged("Reach50Stars"), 0);
}

TEST(SignIn, ARecoveredAccountReplacesTheCredentialsAndRestarts) {
    Gateway gateway;
    gateway.SignIn();
    gateway.Prefs().SetString("PlayerSelectedBait", "worm");
    gateway->Operations<AccountOperations>().AccountRecoverVerifyConfirm("a@b.c", "12");
    // This reply carries both credentials, so they replace the old pair, the bait stored for the
    // old account is removed and one restart is asked for.
    gateway.Push("account_recover_verify",
                 fmt::format(R"("recover_ok":"recovered",{})", registered));
    EXPECT_EQ(gateway.Prefs().GetString("user_id"), "u2");
    EXPECT_EQ(gateway.Prefs().GetInt("PlayerHasJustRecoveredAccount"), 1);
    EXPECT_FALSE(gateway.Prefs().HasKey("PlayerSelectedBait"));
    EXPECT_EQ(gateway.restarts, 1);
}

TEST(SignIn, HalfAPairOfCredentialsIsAServerError) {
    Gateway gateway;
    gateway.SignIn();
    gateway->Operations<AccountOperations>().AccountRecoverVerify("a@b.c", "12");
    // First the token is missing, then the user_id. Each reply raises a dialog, and the old pair
    // stays whole, since mixing u2 with the old token would leave credentials that do not belong
    // together.
    gateway.Push("account_recover_verify", R"("recover_ok":"recovered","user_id":"u2")");
    gateway->Register("1.0.0");
    gateway.Push("user_register", R"("access_token":"t")");
    EXPECT_EQ(gateway.Prefs().GetString("user_id"), "u1");
    EXPECT_EQ(gateway.Prefs().GetString("access_token"), "secret-token");
    EXPECT_EQ(gateway.Dialogs().size(), 2u);
    // No user_auth follows, so a broken pair is not used for signing in either.
    EXPECT_THAT(gateway.TakeNames(), ElementsAre("account_recover_verify", "user_register"));
    EXPECT_EQ(gateway.restarts, 0);
}

TEST(SignIn, CredentialsThatCannotBeStoredAreToldBeforePlayAndStoredLater) {
    Gateway gateway(ServerProtocol::WSS, false);
    FakePreferences& preferences = gateway.stage.device.preferences;
    // Makes storing fail, so that the new pair exists only in memory.
    preferences.full = true;
    gateway.Accept();
    gateway.Push("user_register", registered);
    ASSERT_EQ(gateway.Dialogs().size(), 1u);
    EXPECT_EQ(gateway.Dialogs()[0].title, "Account Not Saved");
    // The failed store does not hold up the sign-in: user_auth still goes out after the dialog.
    EXPECT_THAT(gateway.TakeNames(), ElementsAre("user_register", "user_auth"));

    // While the storage is full a frame stores nothing. Once there is room, the next frame stores
    // both values without being asked again.
    gateway.stage.RunFrame();
    EXPECT_EQ(preferences.StoredString("user_id"), "");
    preferences.full = false;
    gateway.stage.RunFrame();
    EXPECT_EQ(preferences.StoredString("user_id"), "u2");
    EXPECT_EQ(preferences.StoredString("access_token"), "fresh-token");
    gateway.stage.device.shell.Choose();
    // Dismissing this dialog, unlike the ones for server errors, must not restart the game.
    EXPECT_EQ(gateway.restarts, 0);
}

TEST(Reconnect, ASlowReplyOpensThePopUpAndAnyMessageClosesIt) {
    Gateway gateway;
    const PopUpEvents popUp(gateway.SignIn());
    gateway->Operations<ShopOperations>().ShopItems();
    // The request has gone 9.9 seconds without a reply and the pop-up is still closed. By 11.9
    // seconds it has opened.
    gateway.stage.RunFor(9.9f);
    EXPECT_EQ(popUp.Told(), "open 0 reload 0 close 0");
    gateway.stage.RunFor(2);
    // The name answers no request, yet it shows that the server is there, so the pop-up closes and
    // stays closed.
    gateway.Push("something_new");
    gateway.stage.RunFor(20);
    EXPECT_EQ(popUp.Told(), "open 1 reload 0 close 1");
}

TEST(Reconnect, ACleanCloseOnlyEverOffersTheReload) {
    Gateway gateway;
    const PopUpEvents popUp(gateway.SignIn());
    // Unlike Break, a clean close leads to no second socket, as the count of connections below
    // shows. A request made afterwards opens nothing more either.
    gateway.Socket().Close();
    gateway.stage.RunFor(20);
    gateway->Operations<ShopOperations>().ShopItems();
    gateway.stage.RunFor(15.1f);
    EXPECT_EQ(popUp.Told(), "open 1 reload 1 close 0");
    EXPECT_EQ(gateway.stage.device.network.connections.size(), 1u);
    gateway->HardReload();
    EXPECT_EQ(gateway.restarts, 1);
}

TEST(Reconnect, SignsInAgainThenRepeatsWhatWasUnanswered) {
    Gateway gateway;
    const PopUpEvents popUp(gateway.SignIn());
    // Counts only what comes after the sign-in. It has to stay at zero, because a reconnect must
    // not play the start-up again.
    const int& startUps = gateway.Count(gateway.data.connection.onServerConnectionOpened);
    gateway->Operations<WorldMapOperations>().LocationFish();
    // This answers the request, so location_fish must be absent from what is repeated.
    gateway.Push("location_fish");
    gateway->Operations<ShopOperations>().ShopBuyBucks(1);
    gateway->Operations<ShopOperations>().ShopBuyBucks(2);
    for (const bool on : {true, false, true})
        gateway->Operations<AccountOperations>().SettingsUpdate_SoundMusic(on);
    gateway.Break();
    // Asked for while there is no open socket, so it has to wait its turn behind the unanswered
    // requests.
    gateway->Operations<ShopOperations>().ShopItems();

    gateway.Accept();
    // Asked for on the new socket during the sign-in, so it goes out at once, ahead of the
    // repeats.
    gateway->Operations<ShopOperations>().ShopBuyBooster("booster_bite");
    gateway.Push("user_auth");
    EXPECT_THAT(gateway.TakeNames(), ElementsAre("user_auth", "shop_buy_booster", "user_data"));
    // The repeats wait for the player data. Of the two bucks purchases only the one for 1 is sent
    // again, and of the three settings updates the two that differ.
    gateway.Push("user_data");
    EXPECT_THAT(gateway.TakeFrames(),
                ElementsAre(R"({"request":"shop_buy_bucks","bucks":"1"})",
                            R"({"request":"settings_update","sound_music":"0"})",
                            R"({"request":"settings_update","sound_music":"1"})",
                            R"({"request":"shop_items"})"));
    gateway.stage.RunFor(6);
    EXPECT_EQ(popUp.Told(), "open 1 reload 0 close 1");
    EXPECT_EQ(startUps, 0);
}

TEST(Reconnect, PlayerDataThatCannotBeReadIsDroppedButWhatWaitedIsSent) {
    Gateway gateway;
    gateway.SignIn()->Operations<ShopOperations>().ShopItems();
    gateway.Break();
    gateway.Accept();
    gateway.Push("user_auth");
    // Throws away the sign-in frames, so that only what follows the unreadable data is compared.
    gateway.TakeFrames();
    const int& signedIn = gateway.Count(gateway.data.connection.userDataResponseEvent);
    // The name is readable but the stars are not. The whole message is dropped, so the name stays
    // empty, while the waiting request still goes out.
    gateway.Push("user_data", R"("username":"Bo","stats":{"stars":"many"})");
    EXPECT_EQ(signedIn, 0);
    EXPECT_EQ(gateway.data.account.playerUsername.Value, "");
    EXPECT_EQ(gateway.stage.Logged("Dropped the message 'user_data'"), 1);
    EXPECT_THAT(gateway.TakeNames(), ElementsAre("shop_items"));
}

TEST(Reconnect, RepliesPairWithRequestsInTheOrderTheNewSocketSawThem) {
    Gateway gateway;
    gateway.SignIn()->Operations<TownOperations>().BuildingCollect(BuildingsEnum::home);
    gateway.Break();
    gateway.Accept();
    // This goes out on the new socket during the sign-in, before the request for home is repeated.
    // The server therefore sees fish_lab first and home second.
    gateway->Operations<TownOperations>().BuildingCollect(BuildingsEnum::fish_lab);
    gateway.Push("user_auth");
    gateway.Push("user_data");
    BuildingsEnum collected = BuildingsEnum::None;
    Listen(gateway.data.town.onBuildingLootCollected, gateway.stage.scene,
           [&collected](BuildingsEnum building) { collected = building; });
    for (const BuildingsEnum building : {BuildingsEnum::fish_lab, BuildingsEnum::home}) {
        // The reply names no building, so the client can tell which one it is for only by the
        // order of its requests.
        gateway.Push("building_collect_2");
        EXPECT_EQ(collected, building);
    }
}

TEST(Reconnect, APurchaseAskedForAgainOnTheNewSocketIsNotRepeated) {
    Gateway gateway;
    gateway.SignIn()->Operations<ShopOperations>().ShopBuyDeal(DealType::daily_deal);
    gateway.Break();
    gateway.Accept();
    gateway.Push("user_auth");
    // The player data was requested just before, so this is the third frame. The same purchase
    // from the old socket must not follow as a fourth.
    gateway->Operations<ShopOperations>().ShopBuyDeal(DealType::daily_deal);
    gateway.Push("user_data");
    EXPECT_THAT(gateway.TakeNames(), ElementsAre("user_auth", "user_data", "shop_buy_deal"));
}

TEST(Reconnect, IsTriedOnlyOnce) {
    Gateway gateway;
    const PopUpEvents popUp(gateway.SignIn());
    gateway.Break();
    // The second socket breaks too. That offers the reload and opens no third socket.
    gateway.Break();
    EXPECT_EQ(popUp.Told(), "open 1 reload 1 close 0");
    EXPECT_EQ(gateway.stage.device.network.connections.size(), 2u);
}

TEST(Reconnect, BeforeAnySignInTheStartUpSignsInOnce) {
    Gateway gateway;
    // The first socket breaks before it was ever accepted. Both the start-up and the reconnect
    // have reason to sign in, but user_auth may go out only once.
    gateway.Break();
    gateway.Accept();
    gateway.Push("user_auth");
    gateway.Push("user_data");
    EXPECT_THAT(gateway.TakeNames(), ElementsAre("user_auth", "user_data"));
}

TEST(Reconnect, AnUnansweredRegistrationIsRepeated) {
    Gateway gateway(ServerProtocol::WSS, false);
    gateway.Accept();
    // The registration was sent but not answered. The names below come from the new socket alone,
    // so they show it being sent again.
    gateway.Break();
    gateway.Accept();
    gateway.Push("user_register", registered);
    gateway.Push("user_auth");
    gateway.Push("user_data");
    EXPECT_THAT(gateway.TakeNames(), ElementsAre("user_register", "user_auth", "user_data"));
}

TEST(Restart, AHandlerMayReplaceTheGatewayThatRunsIt) {
    Gateway gateway;
    const PopUpEvents popUp(gateway.SignIn());
    const int& answers = gateway.Count(gateway.data.shop.shopItemsResponseReceivedEvent);
    // The counter was added before this listener, so it records the first reply before the gateway
    // is replaced. The handler also leaves a request unanswered, which must not open the pop-up
    // later.
    Listen(gateway.data.shop.shopItemsResponseReceivedEvent, gateway.stage.scene, [&] {
        gateway->Operations<WorldMapOperations>().LocationFish();
        gateway.stage.scene.AddChild("Next").Add<ServerConnectionManager>(
            {.data = gateway.data, .addresses = {"next.test:1"}});
    });
    gateway->Operations<ShopOperations>().ShopItems();
    // Kept because Socket() gives the newest connection, which will be the replacement's.
    FakeNetwork::Connection& old = gateway.Socket();
    // Two replies and a break are lined up with no frame run by the test in between. After the
    // first reply replaces the gateway, the other two must have no effect.
    old.Push(R"({"response":"shop_items"})");
    old.Push(R"({"response":"shop_items"})");
    old.Break();
    gateway.stage.RunFor(20);

    EXPECT_TRUE(old.dropped);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(gateway.Socket().url, "wss://next.test:1");
    EXPECT_EQ(popUp.Told(), "open 0 reload 0 close 0");
}

TEST(TimeOutInternetConnection, OnlyTheLastCountDownEndsAndOnlyOnce) {
    Gateway gateway;
    std::string called;
    gateway->TimeOut().StartTimeOut([&] { called += "first"; });
    gateway.stage.RunFor(3);
    gateway->TimeOut().StartTimeOut([&] { called += "second"; });
    // That is 7.9 seconds after the first start and 4.9 after the second. Nothing has been called,
    // so the second start has cancelled the first.
    gateway.stage.RunFor(4.9f);
    EXPECT_EQ(called, "");
    gateway.stage.RunFor(10);
    EXPECT_EQ(called, "second");
}

TEST(ServerAddresses, APortAppliesToEveryRoad) {
    // The colons inside the brackets are part of the address, so the default port 8443 is added. A
    // colon after the brackets does set the port.
    EXPECT_EQ(ServerAddresses{"[::1]"}.WebSocketUrl(), "wss://[::1]:8443");
    EXPECT_EQ(ServerAddresses{"[::1]:9"}.WebSocketUrl(), "wss://[::1]:9");
    EXPECT_EQ(ServerAddresses{"game:9"}.GameUrl("/a", HTTPMethod::HTTP), "http://game:9/a");
    EXPECT_EQ(ServerAddresses{"game:9"}.LocalisationUrl("/a"), "https://game:9/a");
    // A separate host for the texts is used as it is given.
    EXPECT_EQ((ServerAddresses{"game", "texts"}.LocalisationUrl("/a")), "https://texts/a");
}

}  // namespace
}  // namespace brinvale
