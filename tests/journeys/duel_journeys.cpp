/*
 * Plays whole duels through the client's interface, against a server whose phases are cut short
 * and whose dice can be rigged. Helpers carry a journey along one path: OpenEntry, SearchAndMeet,
 * the choice of fish and bait, ArriveInTheDuel, then ClaimAndReturn or SpinTheReel, which end in
 * ExpectBackToNormal. Each relies on the screen that the step before it leaves. The client's view
 * is read through Duel and Status, the server's through the journey's store and player. The
 * opponent is the server's computer player, except where SecondPlayer lets the test steer the
 * other side.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "driver/angling.h"
#include "driver/journey.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundations/kit/theme.h"
#include "foundations/popups/ui_animations.h"
#include "model/dates.h"
#include "model/game_data.h"
#include "rules/game_server.h"
#include "server/operations/worldmap.h"
#include "server/server_connection_manager.h"
#include "support/server_tables.h"

namespace brinvale {
namespace {

using Json = nlohmann::json;

/// Another player on the journey's server, whose requests the test writes by hand.
struct SecondPlayer {
    // Registers and signs in at once, using the reply to user_register, without its "response", as
    // the credentials of user_auth. The stars are set between the two, so the session signs in
    // with them already in place.
    explicit SecondPlayer(Journey& journey) : session(journey.server) {
        Json credentials = Ask("user_register");
        credentials.erase("response");
        id = std::stoll(credentials["user_id"].get<std::string>());
        journey.store.Edit(id, [](devserver::Player& player) { player.owned["stars"] = 100; });
        Ask("user_auth", credentials);
    }

    Json Ask(const std::string& name, Json fields = Json::object()) {
        fields["request"] = name;
        // Once the test has set `duel`, its id goes with each request but a new search, which
        // belongs to no duel yet.
        if (!duel.empty() && name != "search_duel") fields["duel_id"] = duel;
        Json reply = Json::parse(session.Answer(fields.dump()));
        EXPECT_EQ(reply["response"], name) << reply;
        return reply;
    }

    /// The last push of that name since the last look, or null.
    Json Last(const std::string& name) {
        // Pushes taken from the session are kept in `pushes`, so a look for one name does not lose
        // those of another, and a push once found is found again until a newer one of its name
        // arrives.
        for (const std::string& text : session.TakePushes()) pushes.push_back(Json::parse(text));
        Json found;
        for (const Json& push : pushes)
            if (push["response"] == name) found = push;
        return found;
    }

    devserver::GameServer::Session session;
    std::int64_t id = 0;
    std::string duel;
    std::vector<Json> pushes;
};

/// Phases short enough for the sanitizer run. The computer catches whatever it hooks, or nothing.
std::string QuickDuels(bool rivalCatches = true) {
    // The tests' patience is measured against these numbers: a wait of 60 for DuelResult outlasts
    // the 30 of fishing, and one of 20 for the load outlasts the 8 of buying bait. Lengthening a
    // phase means lengthening the waits that span it.
    return ServerContentWith(BRINVALE_SERVER_CONTENT, "duels",
                             {{"search_wait", "2"},
                              {"rival_attempt_min", "3"},
                              {"rival_attempt_max", "4"},
                              {"rival_escape", rivalCatches ? "0" : "1"},
                              {"rival_chat_gap", "1000"},
                              {"choose_fish", "15"},
                              {"buy_bait", "8"},
                              {"load_location", "10"},
                              {"fishing", "30"},
                              {"rival_pick_min", "1"},
                              {"rival_pick_max", "2"},
                              {"rival_ready_min", "1"},
                              {"rival_ready_max", "2"}});
}

// Bucks and gold are ample for the baits that the tests buy; a test on the price of a duel sets
// its own gold afterwards.
void Duellist(devserver::Player& player) {
    player.owned["stars"] = 100;
    player.owned["bucks"] = 5000;
    player.owned["gold"] = 200;
}

JourneyOptions DuelOptions(bool rivalCatches = true) {
    return {.arrange = Duellist, .serverContent = QuickDuels(rivalCatches)};
}

// A reference into the client's live data, whose fields change as frames run. A value to be
// compared later has to be copied out first, as the tests do with the score and the chosen fish's
// name.
const SODuelFound& Duel(const Journey& journey) {
    return journey.Data().duels.duelFound;
}

FishingGameStatus Status(const Journey& journey) {
    return journey.Data().foundation.fishingGameStatus.Value;
}

/// The free duels that the server holds for the player, and those that the client was told of.
void ExpectFreeDuelsMatchServer(Journey& journey, int expected) {
    journey.WaitFor("the server's replies", [&] { return journey.network.IsIdle(); });
    const auto record = journey.store.Record("dueller", journey.Player().id);
    // A missing or empty record, or one without "free", means that nothing has been spent, so it
    // counts as the full 5.
    const int held =
        record && !record->empty() ? nlohmann::json::parse(*record).value("free", 5) : 5;
    EXPECT_EQ(held, expected);
    EXPECT_EQ(journey.Data().duels.playerFreeDuels.free, held);
}

// Leaves the entry open and at rest: its Close button can be touched, its requests are answered,
// and half a second has passed for it to settle.
void OpenEntry(Journey& journey) {
    journey.Tap("DuelAndCast/Duel");
    journey.Reach("DuelEntry/Close");
    journey.WaitFor("the premium spin's status", [&] { return journey.network.IsIdle(); });
    journey.RunFor(0.5f);
}

// Starts from the open entry and ends with the first fish ready to be tapped. The duel's id
// arrives before the screen offers the fish, and the longer patience for FishOption0 covers the
// roulette that plays in between.
void SearchAndMeet(Journey& journey) {
    journey.Tap("DuelEntry/FreeDuel");
    journey.Reach("Matchmaking/CancelSearch");
    EXPECT_EQ(Status(journey), FishingGameStatus::Matchmaking);
    journey.WaitFor("the opponent", [&] { return !Duel(journey).duel_id.empty(); });
    journey.Reach("FishOption0", 15);
}

/// Waits for the duel's own scene and its fishing.
void ArriveInTheDuel(Journey& journey) {
    // The status alone is not enough, since it turns to Duel while the matchmaking screen still
    // stands. The phase adds that the server has begun the fishing, and IsPlaying is asked for so
    // that the next steps find a game in play.
    journey.WaitFor(
        "the duel's scene",
        [&] {
            return journey.IsPlaying() && Status(journey) == FishingGameStatus::Duel &&
                   Duel(journey).phase == "fishing";
        },
        40);
    journey.WaitFor("DuelTimer");
}

TEST(Duels, AFirstDuelIsFoundChosenBoughtForAndLoaded) {
    Journey journey(DuelOptions());
    journey.Start();
    OpenEntry(journey);
    EXPECT_THAT(journey.Text("FreeDuels"), testing::HasSubstr("5/5"));
    // The duels still to win stand out in outlined letters.
    EXPECT_THAT(journey.Text("PremiumSpin/Waiting/Status"),
                testing::HasSubstr("<font=roboto-bold-black-outline><size=120%>3</size></font>"));
    journey.Picture("duel_entry");

    journey.Tap("DuelEntry/FreeDuel");
    journey.Reach("Matchmaking/CancelSearch");
    // While matchmaking the balances stand on a dark bar, without the plus signs that would open
    // the shops under the screen.
    EXPECT_TRUE(journey.Sees("DuelDarkBar"));
    EXPECT_TRUE(journey.Sees("GoldCounter"));
    EXPECT_FALSE(journey.Sees("GoldPlus"));
    EXPECT_FALSE(journey.Sees("BucksPlus"));
    EXPECT_FALSE(journey.Sees("SettingsButton"));
    journey.Picture("duel_searching");
    // The roulette scrolls its frames for about three seconds before it stops on the location.
    journey.WaitFor("DuelLocation/Frame1", 15);
    // At 60 frames a second the bounds of 150 and 270 allow 2.5 to 4.5 s. The cap of 600 ends the
    // loop if the title does not come, and the upper bound then fails.
    int frames = 0;
    for (; !journey.Sees("LocationTitle") && frames < 600; ++frames) {
        journey.RunFrame();
        if (frames == 90) journey.Picture("duel_roulette");
    }
    EXPECT_GT(frames, 150);
    EXPECT_LT(frames, 270);
    EXPECT_FALSE(journey.Sees("DuelLocation/Frame1"));
    journey.Reach("FishOption0", 15);
    ExpectFreeDuelsMatchServer(journey, 4);
    journey.RunFor(0.3f);
    journey.Picture("duel_choose_fish");
    EXPECT_FALSE(journey.Text("LocationTitle").empty());
    journey.WaitForText("FishOption0", "Level");

    const std::string own = Duel(journey).fishes_to_choose_from.at(0).fish_name;
    journey.Tap("FishOption0");
    journey.WaitFor("the opponent's fish", [&] { return !Duel(journey).opponent_fish.empty(); });
    EXPECT_EQ(Duel(journey).your_fish, own);
    journey.Reach("ImReady");
    journey.RunFor(0.6f);
    journey.Picture("duel_buy_bait");
    // The back gesture does not take the player into the duel.
    journey.GetEngine().input.PressKey(Key::Escape);
    journey.RunFor(0.5f);
    EXPECT_EQ(journey.network.Count("duel_ready"), 0);
    EXPECT_TRUE(journey.CanTap("ImReady"));

    // The numbers from before the purchase are kept, because the expectation is relative and the
    // price is the server's: with 0 baits and 5000 bucks, it is 10 baits and 5000 less the price.
    const auto bucks = journey.Player().Count("bucks");
    const int price = Duel(journey).your_bait.bucks;
    const std::string bait = Duel(journey).your_bait.bait_name;
    const int before = journey.Player().Count(bait);
    journey.Tap("Bait0/BuyWithBucks");
    journey.WaitFor("the bucks bait", [&] { return journey.Player().Count(bait) == before + 10; });
    EXPECT_EQ(journey.Player().Count("bucks"), bucks - price);
    journey.Tap("Bait1/BuyWithGold");
    journey.WaitFor("the gold bait", [&] { return journey.network.IsIdle(); });
    journey.RunFor(0.5f);
    journey.ExpectCountersMatchServer();

    journey.Tap("ImReady");
    // The duel's scene waits in the dark until both sides have loaded it.
    journey.WaitFor("the loading duel", [&] {
        return journey.Sees("WaitingForOpponent") || Duel(journey).phase == "fishing";
    });
    // The computer is ready after 1 to 2 s and may be faster than the client's load, in which case
    // there is no waiting to see.
    if (journey.Sees("WaitingForOpponent")) {
        journey.RunFor(0.5f);
        journey.Picture("duel_loading");
    }
    ArriveInTheDuel(journey);
    EXPECT_FALSE(journey.Sees("Matchmaking"));
    // In the duel the top bar shows both players in place of the balances.
    EXPECT_FALSE(journey.Sees("BucksCounter"));
    EXPECT_FALSE(journey.Sees("DuelDarkBar"));
    EXPECT_EQ(journey.Text("OpponentSide/Name"), Duel(journey).opponent_username);
}

TEST(Duels, TheOpponentsProfileClosesAsTheDuelLoads) {
    Journey journey(DuelOptions());
    journey.Start();
    OpenEntry(journey);
    SearchAndMeet(journey);
    journey.Tap("FishOption0");
    journey.Reach("ImReady");
    journey.Tap("OpponentCard/Opponent");
    journey.Reach("PlayerProfile/Close");
    // Nobody is ready, so the bait's time runs out and the duel loads.
    journey.WaitFor(
        "the duel's load", [&] { return Status(journey) == FishingGameStatus::Duel; }, 20);
    // The short patience ties the closing to the start of the load; a profile that went away
    // together with the matchmaking screen would fail here or in the check that follows.
    journey.WaitUntilGone("PlayerProfile", 1);
    // Gone with its own closing, while the matchmaking screen still stands.
    EXPECT_TRUE(journey.Sees("Matchmaking"));
}

// The rectangle as it is in this frame, so two calls around a RunFor show a movement. y grows
// upwards: a button that comes up from below has the smaller y first.
Rect Where(Journey& journey, std::string_view name) {
    return journey.WaitFor(name).Frame().WorldRect();
}

TEST(Duels, TheMatchmakingPanelsSlideBetweenTheirPlacesWithTheLinesBetweenThem) {
    Journey journey(DuelOptions());
    journey.Start();
    OpenEntry(journey);
    journey.Tap("DuelEntry/FreeDuel");
    // The cancel button comes up from below after a moment.
    journey.WaitFor("Matchmaking");
    const float cancelAtOpening = Where(journey, "CancelSearch").Center().y;
    journey.RunFor(0.5f);
    EXPECT_LT(cancelAtOpening, Where(journey, "CancelSearch").Center().y - 100);

    journey.WaitFor("the opponent", [&] { return !Duel(journey).duel_id.empty(); });
    journey.Reach("FishOption0", 15);
    journey.Tap("FishOption0");
    // The baits come in from the right as the chosen fish rises to the location's place.
    journey.WaitFor("DuelBaits", 15);
    // Taken as soon as the baits appear, while both panels are still on their way; the same panels
    // at rest are measured below. The margin of 100 tells a slide from a small shift.
    const Rect baitsComing = Where(journey, "DuelBaits");
    const Rect fishesRising = Where(journey, "DuelFishes");
    // Baits on the move must not be for sale yet.
    EXPECT_FALSE(journey.CanTap("Bait0/BuyWithBucks"));
    journey.Reach("ImReady");
    journey.RunFor(0.3f);
    const Rect baits = Where(journey, "DuelBaits");
    const Rect fishes = Where(journey, "DuelFishes");
    EXPECT_GT(baitsComing.Center().x, baits.Center().x + 100);
    EXPECT_LT(fishesRising.Center().y, fishes.Center().y - 100);
    EXPECT_FALSE(journey.Sees("DuelLocation"));
    // The lines stand between the cards, the fish and the baits.
    const Rect cards = Where(journey, "Cards");
    // From the top down the order is cards, TopLine, fishes, BottomLine, baits. Each line is
    // compared with the nearer edges of its neighbours, so a line that overlaps a panel fails as
    // well.
    const float top = Where(journey, "TopLine").Center().y;
    const float bottom = Where(journey, "BottomLine").Center().y;
    EXPECT_LT(top, cards.min.y);
    EXPECT_GT(top, fishes.max.y);
    EXPECT_LT(bottom, fishes.min.y);
    EXPECT_GT(bottom, baits.max.y);
}

TEST(Duels, TheScreenFadesOutAsTheSearchIsCancelled) {
    Journey journey(DuelOptions());
    journey.Start();
    OpenEntry(journey);
    journey.Tap("DuelEntry/FreeDuel");
    journey.Tap("Matchmaking/CancelSearch");
    bool faded = false;
    // Looks at the alpha before each frame, for at most 120 frames. A screen that was switched off
    // at once would go from 1 to gone without a value between 0.05 and 0.95, and `faded` would
    // stay false.
    for (int frames = 0; journey.Sees("Matchmaking") && frames < 120; ++frames) {
        const float alpha = journey.WaitFor("Matchmaking").Get<CanvasGroup>().Alpha();
        faded = faded || (alpha > 0.05f && alpha < 0.95f);
        journey.RunFrame();
    }
    EXPECT_TRUE(faded);
    journey.WaitUntilGone("Matchmaking", 1);
}

/// An option's card, found while it is active.
SceneObject& Option(Journey& journey, int index) {
    return journey.WaitFor("DuelFishes/FishOption" + std::to_string(index));
}

float CenterX(const SceneObject& object) {
    return object.Frame().WorldRect().Center().x;
}

TEST(Duels, TheFishNotChosenFadesAndASecondChoiceGlidesToTheFirstsPlace) {
    for (const int chosen : {0, 1}) {
        SCOPED_TRACE(chosen);
        Journey journey(DuelOptions());
        journey.Start();
        OpenEntry(journey);
        SearchAndMeet(journey);
        journey.RunFor(0.5f);
        // Both cards are looked up before the tap and kept by reference: the first becomes
        // inactive when the second is chosen, and WaitFor would no longer find it.
        SceneObject& choice = Option(journey, chosen);
        SceneObject& other = Option(journey, 1 - chosen);
        const float first = CenterX(Option(journey, 0));
        const float second = CenterX(Option(journey, 1));
        const auto background = [](SceneObject& option) {
            return option.Get<Image>().GetSprite()->name;
        };
        EXPECT_EQ(background(choice), "ui/card");
        EXPECT_EQ(background(other), "ui/card");
        journey.Tap(choice.name);
        EXPECT_EQ(background(choice), "ui/card_selected");
        // The one left behind no longer dips under a finger as it fades.
        EXPECT_FALSE(other.Get<UIAnimations>().IsEnabled());
        bool fading = false;
        bool gliding = false;
        for (int frames = 0; frames < 60; ++frames) {
            const float alpha = other.Get<CanvasGroup>().Alpha();
            fading = fading || (alpha > 0.05f && alpha < 0.95f);
            // Gliding means being more than 20 away from both places. With places at 300 and 700,
            // for instance, a centre between 320 and 680 counts. The first fish starts at its
            // goal, so for it this must stay false.
            gliding = gliding || (CenterX(choice) > first + 20 && CenterX(choice) < second - 20);
            if (frames == 8) journey.Picture("duel_fish_chosen_" + std::to_string(chosen));
            journey.RunFrame();
        }
        EXPECT_TRUE(fading);
        EXPECT_EQ(gliding, chosen == 1);
        EXPECT_NEAR(CenterX(choice), first, 1);
        // Both cases end unseen, in different ways: the second card stays active but faded,
        // whereas the first is made inactive.
        EXPECT_FALSE(journey.Sees("FishOption" + std::to_string(1 - chosen)));
        // The second takes the first's place, so the first goes.
        EXPECT_EQ(other.IsActive(), chosen == 0);
        EXPECT_TRUE(journey.Sees("OpponentsChoice"));
    }
}

/// Where the player's own bait is sold, once the screen has come to rest.
Vector2 WhereTheBaitIsSold() {
    // A separate journey finds the place, as waiting for the bait to come to rest would defeat the
    // test, which has to tap there before that. The same options and steps lay the screen out
    // alike.
    Journey journey(DuelOptions());
    journey.Start();
    OpenEntry(journey);
    SearchAndMeet(journey);
    journey.Tap("FishOption1");
    return journey.Reach("Bait1/BuyWithBucks", 15);
}

TEST(Duels, ATapOnTheFishBuysNoBaitThatComesUnderTheFinger) {
    const Vector2 sold = WhereTheBaitIsSold();
    Journey journey(DuelOptions());
    journey.Start();
    OpenEntry(journey);
    SearchAndMeet(journey);
    journey.Tap("FishOption1");
    // An impatient player taps where the baits are to come, until they come, and holds the last.
    for (int taps = 0; !journey.Sees("DuelBaits") && taps < 100; ++taps) {
        journey.TapAt(sold);
        journey.RunFor(0.05f);
    }
    // The held finger covers the other way to buy by accident, a button that slides under a touch
    // already down. One second of holding and one after the release give a purchase the time to
    // show in the count.
    journey.Press(sold);
    journey.RunFor(1);
    journey.Release();
    journey.RunFor(1);
    EXPECT_EQ(journey.network.Count("shop_buy_bait"), 0);
    // A tap on the bait at rest buys it.
    journey.Tap("Bait1/BuyWithBucks");
    journey.WaitFor("the purchase", [&] { return journey.network.Count("shop_buy_bait") == 1; });
}

/// From the fishing menu to the duel's scene, taking the first fish and buying nothing.
void PlayToTheFishing(Journey& journey) {
    // Starts the journey itself, so the caller hands over one that has not been started.
    journey.Start();
    OpenEntry(journey);
    SearchAndMeet(journey);
    journey.Tap("FishOption0");
    journey.Reach("ImReady");
    journey.Tap("ImReady");
    ArriveInTheDuel(journey);
    journey.RunFor(1.5f);
    journey.Picture("duel_fishing_start");
}

TEST(Duels, TheDuelsLocationBaitIsNotCounted) {
    Journey journey(DuelOptions());
    PlayToTheFishing(journey);
    EXPECT_FALSE(journey.Sees("LocationName"));
    EXPECT_FALSE(journey.Sees("BaitButton/Amount"));
    EXPECT_FALSE(journey.Sees("BaitButton/Plus"));

    journey.Tap("BaitButton");
    journey.WaitForText("BaitName", "Belize Bait");
    EXPECT_FALSE(journey.Sees("Choice/Amount"));
    // Opening the selection sends a request that must name the duel. It is looked up as the last
    // message, so nothing that makes the client send another may come between the tap and this
    // check.
    EXPECT_THAT(journey.network.messages.back(),
                testing::HasSubstr(R"("duel_id":")" + Duel(journey).duel_id + '"'));
    EXPECT_TRUE(journey.device.preferences.HasKey("PlayerSelectedBait"));

    // The duel's end closes the selection.
    journey.WaitUntilGone("BaitSelection", 60);
}

/// Normal play again: the counters and the free duels on screen are the server's, and Start casts.
void ExpectBackToNormal(Journey& journey, int freeDuels = 4) {
    journey.WaitFor("normal play", [&] {
        return journey.IsPlaying() && Status(journey) == FishingGameStatus::Normal &&
               !journey.Sees("EndDuel");
    });
    journey.ExpectCountersMatchServer();
    ExpectFreeDuelsMatchServer(journey, freeDuels);
    // Opens the entry once more to read the count as the player sees it, then closes it to get
    // back to the fishing controls. With one of 5 duels used, the text holds "4/5".
    OpenEntry(journey);
    EXPECT_THAT(journey.Text("FreeDuels"), testing::HasSubstr(std::to_string(freeDuels) + "/5"));
    journey.Tap("DuelEntry/Close");
    journey.WaitUntilGone("DuelEntry");
    journey.Reach("DuelAndCast/Duel");
    StartAttempt(journey);
}

/// Claims the prize on the end screen and waits for normal play.
void ClaimAndReturn(Journey& journey, int consolation) {
    // The amount is checked on the screen first, then in the balance, which is read before the tap
    // because the claim changes it. The tests expect 40 for a loss and 80 for a draw.
    journey.WaitForText("PrizeAmount", std::to_string(consolation));
    const int bucks = journey.Player().Count("bucks");
    journey.Tap("EndDuel/Claim");
    journey.WaitFor("normal play", [&] {
        return journey.IsPlaying() && Status(journey) == FishingGameStatus::Normal &&
               !journey.Sees("EndDuel");
    });
    EXPECT_EQ(journey.Player().Count("bucks"), bucks + consolation);
    ExpectBackToNormal(journey);
}

/// Spins the winner's reel, whose first prize the dice choose, and waits for normal play.
void SpinTheReel(Journey& journey) {
    // Needs Draw::Reel rigged to 0 by the caller beforehand: the 250 bucks checked here are the
    // first prize, and another draw could give another.
    journey.WaitFor("EndDuel/Claim");
    const int bucks = journey.Player().Count("bucks");
    journey.Tap("EndDuel/Claim");
    journey.Tap("DuelReel/SpinReel");
    journey.WaitUntilGone("DuelReel", 15);
    EXPECT_EQ(journey.Player().Count("bucks"), bucks + 250);
    ExpectBackToNormal(journey);
}

const Text& Lettering(Journey& journey, std::string_view name) {
    return journey.WaitFor(name).Get<Text>();
}

/// Until the duel's clock shows no more than so many seconds.
void WaitUntilSecondsLeft(Journey& journey, double seconds) {
    // Measured on the device's wall clock against the duel's own timerDate, so it holds however
    // long the steps before it took.
    journey.WaitFor(
        "the duel's last seconds",
        [&] { return SecondsUntil(journey.device.wallClock, Duel(journey).timerDate) <= seconds; },
        60);
}

TEST(Duels, TheComputersCatchesBeatAnIdlePlayer) {
    Journey journey(DuelOptions());
    PlayToTheFishing(journey);
    // One star on either of the two fish is enough, so the test goes on at the first catch that
    // counts.
    journey.WaitFor("the opponent's catch", [&] {
        return Duel(journey).opponent_stars_1 + Duel(journey).opponent_stars_2 > 0;
    });
    // The score counts up to the server's.
    const int score = Duel(journey).opponent_stars_1 + Duel(journey).opponent_stars_2;
    // With 3 stars for the first fish and none for the second, the score reads 3 and the panels
    // end in " 3" and " 0"; the blank in front keeps 13 from passing for 3.
    journey.WaitFor("the opponent's score counted up",
                    [&] { return journey.Text("OpponentScore/Score") == std::to_string(score); });
    // The per-fish panels show the same stars as the server, fish by fish.
    EXPECT_THAT(journey.Text("OpponentFishes/Fish1/Stars"),
                testing::EndsWith(" " + std::to_string(Duel(journey).opponent_stars_1)));
    EXPECT_THAT(journey.Text("OpponentFishes/Fish2/Stars"),
                testing::EndsWith(" " + std::to_string(Duel(journey).opponent_stars_2)));
    EXPECT_THAT(journey.Text("OpponentCaught"),
                testing::HasSubstr(Duel(journey).opponent_username));
    journey.Picture("duel_fishing");
    journey.WaitFor("DuelResult", 60);
    EXPECT_EQ(Duel(journey).your_result, "lose");
    journey.RunFor(1.5f);
    journey.Picture("duel_end_lose");
    ClaimAndReturn(journey, 40);
}

TEST(Duels, NoCatchOnEitherSideIsADraw) {
    Journey journey(DuelOptions(false));
    PlayToTheFishing(journey);
    journey.WaitFor("DuelResult", 60);
    EXPECT_EQ(journey.Text("DuelResult"), "A Draw!");
    ClaimAndReturn(journey, 80);
}

TEST(Duels, GivingUpLoses) {
    Journey journey(DuelOptions(false));
    PlayToTheFishing(journey);
    journey.Tap("GiveUp");
    journey.Reach("SimpleDialog/Yes");
    journey.RunFor(0.4f);
    journey.Picture("duel_give_up");
    journey.Tap("SimpleDialog/Yes");
    // A patience of 10 is well under the 30 of fishing, so the result must come from the giving up
    // and not from the clock.
    journey.WaitFor("DuelResult", 10);
    EXPECT_EQ(Duel(journey).duel_end_type, "give_up");
    ClaimAndReturn(journey, 40);
}

TEST(Duels, TwoPlayersArePairedAndAGiveUpWinsTheReel) {
    Journey journey(DuelOptions());
    journey.Start();
    SecondPlayer rival(journey);
    OpenEntry(journey);
    // The rival searches first and is already waiting when the client's search arrives, so the two
    // are paired before the computer would step in.
    rival.Ask("search_duel", {{"currency", "free"}});
    journey.Tap("DuelEntry/FreeDuel");
    journey.WaitFor("the match", [&] { return rival.Last("duel_found").is_object(); });
    const Json found = rival.Last("duel_found");
    rival.duel = found["duel_id"];
    journey.WaitFor("the client's match", [&] { return Duel(journey).duel_id == rival.duel; });
    journey.Reach("FishOption0", 15);
    EXPECT_THAT(journey.Text("OpponentName"), testing::Not(testing::IsEmpty()));

    journey.Tap("FishOption0");
    rival.Ask("duel_fish", {{"fish_name", found["fishes"][0]["fish_name"]}});
    journey.Reach("ImReady");
    rival.Ask("duel_ready");
    journey.Tap("ImReady");
    journey.WaitFor("the load", [&] {
        return Duel(journey).phase == "load_location" || Duel(journey).phase == "fishing";
    });
    // No client loads anything for the rival, so its word is sent by hand; the fishing waits until
    // both sides have loaded.
    rival.Ask("duel_loaded");
    ArriveInTheDuel(journey);

    rival.Ask("chat_send", {{"message", "emoji_hand_over"}});
    journey.WaitFor("OpponentEmoji", 5);
    journey.Tap("DuelChatButton");
    journey.Reach("DuelChat/chat_message_good_luck");
    journey.RunFor(0.4f);
    journey.Picture("duel_chat_choices");
    journey.Tap("DuelChat/chat_message_good_luck");
    journey.WaitFor("PlayerMessage", 5);
    EXPECT_EQ(journey.Text("PlayerMessage"), "Good luck!");
    journey.RunFor(0.3f);
    journey.Picture("duel_chat");
    // The key travels, not the text: the player reads "Good luck!" while the rival receives
    // chat_message_good_luck.
    journey.WaitFor("the message's arrival", [&] {
        const Json received = rival.Last("chat_receive");
        return received.is_object() && received["message"] == "chat_message_good_luck";
    });

    // Rigged before the duel ends, for the 250 bucks that are checked on the reel and in the
    // balance.
    journey.dice.Rig(devserver::Draw::Reel, 0);
    rival.Ask("duel_give_up");
    journey.WaitFor("DuelResult", 10);
    EXPECT_EQ(Duel(journey).your_result, "win");
    EXPECT_EQ(journey.Text("DuelResult"), "You Won!");
    journey.RunFor(0.4f);
    journey.Picture("duel_end_win_title");
    journey.RunFor(1.1f);
    journey.Picture("duel_end_win");
    const int bucks = journey.Player().Count("bucks");
    journey.Tap("EndDuel/Claim");
    journey.Reach("DuelReel/SpinReel");
    EXPECT_FALSE(journey.Sees("EndDuel"));
    journey.Picture("duel_reel");
    journey.Tap("DuelReel/SpinReel");
    // The reel spins for 3 to 5 s and closes 2 s after it has stopped on the prize.
    int frames = 0;
    // The shortest run is 3 + 2 = 5 s, or 300 frames, and the longest 5 + 2 = 7 s, or 420. Frame
    // 300 is therefore the moment at which even the longest spin has stopped and even the shortest
    // has not yet closed, so the prize is read there.
    for (; journey.Sees("DuelReel") && frames < 900; ++frames) {
        journey.RunFrame();
        if (frames == 60) journey.Picture("duel_reel_spinning");
        if (frames == 60 * 5) {
            EXPECT_THAT(journey.Text("DuelReel/Reel"), testing::HasSubstr("x 250"));
            journey.Picture("duel_reel_prize");
        }
    }
    EXPECT_GE(frames, 60 * 5);
    EXPECT_LE(frames, 60 * 7);
    journey.WaitFor("normal play", [&] {
        return journey.IsPlaying() && Status(journey) == FishingGameStatus::Normal;
    });
    EXPECT_EQ(journey.Player().Count("bucks"), bucks + 250);
    ExpectBackToNormal(journey);
}

/// Restarts, or sends to the background, in each phase; the duel goes on where it stood and ends.
struct Interruption {
    const char* name;
    bool restart;
};

/// Takes the first fish offered and is ready.
void ChooseTheFirstFishAndBeReady(Journey& journey, float patience) {
    // The caller sets the patience, as this may begin in the search, with the match and the
    // roulette still to come, or with the fish already on offer.
    journey.Reach("FishOption0", patience);
    journey.Tap("FishOption0");
    journey.Reach("ImReady", 15);
    journey.Tap("ImReady");
}

/// Fishes nothing in the duel until its time is up, and claims the draw's consolation.
void IdleToTheEndAndClaim(Journey& journey) {
    // The player lands nothing, so the 80 bucks of a draw need a computer that lands nothing
    // either: the journey must be built with DuelOptions(false).
    ArriveInTheDuel(journey);
    journey.WaitFor("DuelResult", 60);
    ClaimAndReturn(journey, 80);
}

class DuelInterrupted : public testing::TestWithParam<Interruption> {
protected:
    void Interrupt(Journey& journey) const {
        if (GetParam().restart) {
            // Start on a running journey begins the game anew against the same server, which has
            // kept the duel.
            journey.Start();
        } else {
            journey.Pause(3);
        }
    }
};

TEST_P(DuelInterrupted, InTheSearch) {
    Journey journey(DuelOptions(false));
    journey.Start();
    OpenEntry(journey);
    journey.Tap("DuelEntry/FreeDuel");
    journey.Reach("Matchmaking/CancelSearch");
    Interrupt(journey);
    // The search goes on, and may still be cancelled until the match.
    journey.WaitFor("Matchmaking/CancelSearch");
    EXPECT_EQ(Status(journey), FishingGameStatus::Matchmaking);
    ChooseTheFirstFishAndBeReady(journey, 30);
    IdleToTheEndAndClaim(journey);
}

TEST_P(DuelInterrupted, InTheFishChoice) {
    Journey journey(DuelOptions(false));
    journey.Start();
    OpenEntry(journey);
    SearchAndMeet(journey);
    Interrupt(journey);
    ChooseTheFirstFishAndBeReady(journey, 15);
    IdleToTheEndAndClaim(journey);
}

TEST_P(DuelInterrupted, InTheBaitPurchase) {
    Journey journey(DuelOptions(false));
    journey.Start();
    OpenEntry(journey);
    SearchAndMeet(journey);
    journey.Tap("FishOption0");
    journey.Reach("ImReady");
    Interrupt(journey);
    journey.Reach("ImReady", 15);
    EXPECT_FALSE(journey.Text("Bait0/BuyWithGold").empty());
    journey.Tap("ImReady");
    IdleToTheEndAndClaim(journey);
}

TEST_P(DuelInterrupted, InTheFishingAndWithThePrizeUnclaimed) {
    Journey journey(DuelOptions(false));
    PlayToTheFishing(journey);
    // The first interruption falls in the fishing, the second on the end screen with the prize
    // unclaimed. The result must come back after the second as well, and the claim must still pay.
    Interrupt(journey);
    ArriveInTheDuel(journey);
    journey.WaitFor("DuelResult", 60);
    Interrupt(journey);
    journey.WaitFor("DuelResult", 30);
    ClaimAndReturn(journey, 80);
}

// The parameter's name becomes the end of each test's name, as in InTheSearch/Restart, and must
// therefore consist of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Duels, DuelInterrupted,
                         testing::Values(Interruption{"Restart", true},
                                         Interruption{"Background", false}),
                         [](const auto& info) { return std::string(info.param.name); });

/// Spends the player's free duels on the server; a sign-in tells the client.
void SpendTheFreeDuels(Journey& journey, int gold) {
    const auto now = std::chrono::system_clock::to_time_t(journey.device.wallClock.UtcNow());
    // With freeSince at the present moment, in whole seconds of the device's clock, the count is
    // still 0 after the sign-in. The journey must have been started before, as the record is kept
    // under the player's id.
    journey.store.Keep("dueller", journey.Player().id,
                       Json({{"free", 0}, {"freeSince", now}}).dump());
    journey.EditPlayer([gold](devserver::Player& player) { player.owned["gold"] = gold; });
    journey.Start();
}

TEST(Duels, WithNoFreeDuelADuelCostsFiftyGold) {
    Journey journey(DuelOptions());
    journey.Start();
    SpendTheFreeDuels(journey, 50);
    OpenEntry(journey);
    journey.Reach("DuelEntry/ExtraDuel");
    EXPECT_EQ(journey.Text("ExtraDuel"), "50");
    EXPECT_FALSE(journey.Sees("DuelEntry/FreeDuel"));
    journey.Picture("duel_entry_gold");
    journey.Tap("DuelEntry/ExtraDuel");
    journey.Reach("Matchmaking/CancelSearch");
    // 50 gold less the price of 50 leaves 0, and the free duels stay at 0 as well, as none was
    // used.
    journey.WaitFor("the gold", [&] { return journey.Player().Count("gold") == 0; });
    journey.ExpectCountersMatchServer();
    ExpectFreeDuelsMatchServer(journey, 0);
}

TEST(Duels, FortyNineGoldLeadToTheStore) {
    Journey journey(DuelOptions());
    journey.Start();
    SpendTheFreeDuels(journey, 49);
    OpenEntry(journey);
    journey.Tap("DuelEntry/ExtraDuel");
    journey.Reach("GoldStore/Close");
    EXPECT_FALSE(journey.Sees("Matchmaking"));
    // One gold short, the client stops by itself: no search is sent and the 49 stay untouched.
    EXPECT_EQ(journey.network.Count("search_duel"), 0);
    EXPECT_EQ(journey.Player().Count("gold"), 49);
}

/// Three duels won today earn the premium spin.
void WinTheDaysDuels(Journey& journey) {
    const auto now = std::chrono::system_clock::to_time_t(journey.device.wallClock.UtcNow());
    // winDay numbers the days since 1970 by whole division, so 1700000000 s gives 19675. Called
    // before OpenEntry, which is where the client learns how the spin stands.
    journey.store.Keep("dueller", journey.Player().id,
                       Json({{"winDay", now / 86400}, {"dayWins", 3}}).dump());
}

TEST(Duels, ThreeWinsInADayGiveThePremiumSpin) {
    Journey journey(DuelOptions());
    journey.Start();
    WinTheDaysDuels(journey);
    journey.dice.Rig(devserver::Draw::Reel, 0);
    OpenEntry(journey);
    journey.Reach("DuelEntry/TakePremiumSpin");
    journey.Picture("duel_entry_premium");
    const int bucks = journey.Player().Count("bucks");
    journey.Tap("DuelEntry/TakePremiumSpin");
    journey.WaitUntilGone("DuelEntry");
    journey.Reach("PremiumReel/PremiumSpinStart");
    // Opening the reel spins nothing yet; the request goes out with the button on the reel.
    EXPECT_EQ(journey.network.Count("premium_spin_spin"), 0);
    journey.Picture("duel_premium_reel");
    journey.Tap("PremiumReel/PremiumSpinStart");
    journey.WaitFor("the premium spin",
                    [&] { return journey.network.Count("premium_spin_spin") == 1; });
    journey.RunFor(1.5f);
    journey.Picture("duel_premium_reel_spinning");
    journey.WaitUntilGone("PremiumReel", 15);
    EXPECT_EQ(journey.Player().Count("bucks"), bucks + 2500);
    journey.ExpectCountersMatchServer();
    // Opened again to see that the spin is used up and that the entry no longer offers it.
    OpenEntry(journey);
    EXPECT_FALSE(journey.Sees("DuelEntry/TakePremiumSpin"));
    EXPECT_THAT(journey.Text("DuelEntry/PremiumSpin/Waiting"), testing::HasSubstr("today"));
}

/// The premium reel's last stop, ten of the location's own bait, named and pictured.
void SpinForTheLocationsBait(Journey& journey, const std::string& location,
                             const std::string& title) {
    journey.Start();
    WinTheDaysDuels(journey);
    journey.dice.Rig(devserver::Draw::Reel, 0.99);
    const std::string bait = "bait_location_" + location;
    const int baits = journey.Player().Count(bait);
    OpenEntry(journey);
    journey.Tap("DuelEntry/TakePremiumSpin");
    journey.Tap("PremiumReel/PremiumSpinStart");
    journey.WaitFor("the premium spin",
                    [&] { return journey.network.Count("premium_spin_spin") == 1; });
    journey.WaitForText("PremiumReel/Confirmation", "10 " + title, 15);
    // The prize's item, at rest in the middle of the window, shows the bait's own picture.
    const auto pictured = [&] {
        for (const SceneObject& item : journey.WaitFor("PremiumReel/Reel").Children()) {
            // Inactive items are passed over, and an item without an image or sprite is no match
            // rather than an error.
            const Image* icon = item.IsActive() ? item.FindInChildren<Image>() : nullptr;
            if (icon && icon->GetSprite() && icon->GetSprite()->name == "bait/" + bait) return true;
        }
        return false;
    };
    EXPECT_TRUE(pictured());
    journey.WaitUntilGone("PremiumReel", 15);
    EXPECT_EQ(journey.Player().Count(bait), baits + 10);
    journey.ExpectCountersMatchServer();
}

TEST(Duels, APremiumSpinOfTheLocationsBaitNamesTheBait) {
    Journey journey(DuelOptions());
    SpinForTheLocationsBait(journey, "belize", "Belize Bait");
}

TEST(Duels, ADownloadedLocationsBaitOnTheReelHasItsPicture) {
    Journey journey({.arrange =
                         [](devserver::Player& player) {
                             // Duellist runs first because it sets the stars to 100, which the
                             // next line raises to 200.
                             Duellist(player);
                             player.owned["stars"] = 200;
                             player.location = "lake_george";
                         },
                     .serverContent = QuickDuels()});
    SpinForTheLocationsBait(journey, "lake_george", "Lake George Bait");
}

TEST(Duels, AnEndOnTheCatchScreenWaitsForTheCatchToBeLeft) {
    Journey journey(DuelOptions(false));
    PlayToTheFishing(journey);
    journey.dice.Rig(devserver::Draw::Bite, 1);
    // In a duel Start stands alone.
    journey.Tap("MainButton");
    journey.WaitForText("MainButton", "Cast");
    Cast(journey);
    AwaitTheBite(journey);
    WinTheFight(journey);
    journey.WaitFor(
        "the end", [&] { return Duel(journey).asyncStatus == AsyncDuelMessage::duel_finished; },
        60);
    // Two seconds in which the result could wrongly appear; it has to wait for Proceed.
    journey.RunFor(2);
    EXPECT_FALSE(journey.Sees("DuelResult"));
    Proceed(journey);
    journey.WaitFor("DuelResult", 10);
    // The species is not rigged here, so the stars, and with them the prize, are not known
    // beforehand; the amount is taken from the duel.
    const int consolation = Duel(journey).your_prize_amount;
    EXPECT_GE(consolation, 40);
    ClaimAndReturn(journey, consolation);
}

TEST(Duels, AnEndThatTheServerTellsOfClosesTheEntryWithoutASearch) {
    Journey journey(DuelOptions());
    journey.Start();
    OpenEntry(journey);
    // The place is remembered while the button can still be touched. Once the end has arrived,
    // Reach might fail on it, whereas TapAt takes a bare position, like a finger already on its
    // way.
    const Vector2 free = journey.Reach("DuelEntry/FreeDuel");
    // As at a sign-in after the background, when a duel ended while the game was away.
    journey.network.Push(Json({{"response", "duel_finished"},
                               {"duel_id", "77"},
                               {"location", "belize"},
                               {"opponent", "OspreyOona"},
                               {"opponent_avatar", "3"},
                               {"your_score", 0},
                               {"opponent_score", 4},
                               {"your_result", "lose"},
                               {"your_prize_type", "bucks"},
                               {"your_prize_amount", 40},
                               {"duel_end_type", "time_up"}})
                             .dump());
    journey.WaitFor("the end", [&] { return Status(journey) == FishingGameStatus::Duel; });
    journey.TapAt(free);
    journey.WaitFor("DuelResult", 10);
    journey.WaitUntilGone("DuelEntry", 2);
    EXPECT_EQ(journey.network.Count("search_duel"), 0);
}

TEST(Duels, ACancelledSearchGivesTheFreeDuelBack) {
    Journey journey(DuelOptions());
    journey.Start();
    OpenEntry(journey);
    journey.Tap("DuelEntry/FreeDuel");
    journey.Reach("Matchmaking/CancelSearch");
    journey.Tap("Matchmaking/CancelSearch");
    journey.WaitUntilGone("Matchmaking");
    EXPECT_EQ(Status(journey), FishingGameStatus::Normal);
    EXPECT_FALSE(journey.Sees("DuelDarkBar"));
    EXPECT_TRUE(journey.Sees("GoldPlus"));
    EXPECT_TRUE(journey.Sees("BucksPlus"));
    journey.WaitFor("SettingsButton", 3);
    // The search took a free duel and the cancelling returned it, so 5 are expected and not the
    // default 4.
    ExpectBackToNormal(journey, 5);
}

TEST(Duels, MoreStarsThanTheOpponentAtTimeUpWinTheReel) {
    Journey journey(DuelOptions(false));
    journey.Start();
    OpenEntry(journey);
    SearchAndMeet(journey);
    journey.Tap("FishOption0");
    journey.Reach("ImReady");
    // With its own bait in hand, the chosen fish is by far the likeliest to bite.
    const std::string bait = Duel(journey).your_bait.bait_name;
    journey.Tap("Bait0/BuyWithBucks");
    journey.WaitFor("the bait", [&] { return journey.Player().Count(bait) == 10; });
    journey.Tap("ImReady");
    ArriveInTheDuel(journey);
    EXPECT_EQ(journey.Data().fishing.playerSelectedBait.bait.bait_name, bait);

    // Together these steer the catch: a bite, not the legendary fish, and a species draw that with
    // this bait should fall on the chosen fish, the one that brings stars. The reel is fixed for
    // SpinTheReel.
    journey.dice.Rig(devserver::Draw::Bite, 1);
    journey.dice.Rig(devserver::Draw::Legendary, 0);
    journey.dice.Rig(devserver::Draw::Species, 0.5);
    journey.dice.Rig(devserver::Draw::Reel, 0);
    journey.Tap("MainButton");
    journey.WaitForText("MainButton", "Cast");
    Cast(journey);
    AwaitTheBite(journey);
    journey.RunFor(0.3f);
    journey.Picture("duel_fight");
    WinTheFight(journey);
    journey.WaitForText("MainButton", "Proceed");
    journey.RunFor(1);
    journey.Picture("duel_catch");
    Proceed(journey);
    const int stars = Duel(journey).your_stars_1;
    EXPECT_GT(stars, 0);
    journey.WaitFor("the player's score counted up",
                    [&] { return journey.Text("PlayerScore/Score") == std::to_string(stars); });
    EXPECT_THAT(journey.Text("PlayerFishes/Fish1/Stars"),
                testing::EndsWith(" " + std::to_string(stars)));
    // The lettering takes the colours of its plate.
    EXPECT_EQ(Lettering(journey, "PlayerScore/Score").Outline(), theme::green.outline);
    EXPECT_EQ(Lettering(journey, "OpponentScore/Score").Outline(), theme::red.outline);
    EXPECT_EQ(Lettering(journey, "PlayerFishes/Fish1/Stars").Outline(), theme::green.outline);
    EXPECT_EQ(Lettering(journey, "OpponentFishes/Fish1/Stars").Outline(), theme::red.outline);
    EXPECT_EQ(Lettering(journey, "OpponentFishes/Fish2/Stars").Outline(), theme::navy);
    journey.RunFor(1);
    journey.Picture("duel_fishing_ahead");

    journey.WaitFor("DuelResult", 60);
    EXPECT_EQ(Duel(journey).duel_end_type, "time_up");
    // No frames may run between the result's appearance and the look at the stars below, or the
    // count could already have reached its goal.
    EXPECT_EQ(journey.Text("DuelResult"), "You Won!");
    // The final scores count up from 0.
    EXPECT_NE(journey.Text("Player/Stars"), std::to_string(stars));
    journey.WaitFor("the final score counted up",
                    [&] { return journey.Text("Player/Stars") == std::to_string(stars); });
    SpinTheReel(journey);
}

TEST(Duels, TheLegendaryFishWinsAtOnce) {
    Journey journey(DuelOptions(false));
    PlayToTheFishing(journey);
    journey.dice.Rig(devserver::Draw::Bite, 1);
    // 1 makes the biting fish the location's legendary one, which ends the duel whatever the score
    // and the time.
    journey.dice.Rig(devserver::Draw::Legendary, 1);
    journey.dice.Rig(devserver::Draw::Reel, 0);
    journey.Tap("MainButton");
    journey.WaitForText("MainButton", "Cast");
    Cast(journey);
    AwaitTheBite(journey);
    WinTheFight(journey);
    journey.WaitFor("the end",
                    [&] { return Duel(journey).asyncStatus == AsyncDuelMessage::duel_finished; });
    EXPECT_EQ(Duel(journey).duel_end_type, "legendary_win");
    EXPECT_EQ(Duel(journey).your_result, "win");
    // A legendary catch ends the duel without the label.
    EXPECT_FALSE(journey.Sees("DuelHasEnded"));
    // The catalogue names the location's legendary fish; here it comes only after the title.
    auto& catalogue = journey.Data().worldmap.fishLabList.list;
    std::string legend;
    for (const auto& region : catalogue) {
        for (const auto& fish : region.fishes)
            if (region.region == Duel(journey).location && fish.is_legendary && legend.empty())
                legend = journey.Translation("fish_" + fish.name);
    }
    // An empty name would be found in whatever text stands there, and the check of the description
    // would prove nothing.
    ASSERT_FALSE(legend.empty());
    // `catalogue` is a reference, so this empties the client's own list. The title then has to
    // stand without it, and the description gets the name once FishLabList has fetched the list
    // again.
    catalogue.clear();
    Proceed(journey);
    journey.WaitFor("DuelResult", 10);
    EXPECT_EQ(journey.Text("DuelResult"), "A Legendary Win!");
    journey.WaitFor("DuelResultDescription");
    ServerConnectionManager::Instance->Operations<WorldMapOperations>().FishLabList();
    journey.WaitForText("DuelResultDescription", legend);
    journey.WaitFor("Player/LegendaryBadge");
    EXPECT_FALSE(journey.Sees("Opponent/LegendaryBadge"));
    journey.RunFor(1.5f);
    journey.Picture("duel_end_legendary_win");
    SpinTheReel(journey);
}

TEST(Duels, TheOpponentsLegendaryFishLosesAtOnce) {
    Journey journey(DuelOptions());
    PlayToTheFishing(journey);
    // The player never casts, so the legendary draw can fall to the computer alone, which with
    // DuelOptions() lands what it hooks.
    journey.dice.Rig(devserver::Draw::Legendary, 1);
    journey.WaitFor("DuelResult", 60);
    EXPECT_EQ(Duel(journey).duel_end_type, "legendary_win");
    EXPECT_EQ(Duel(journey).your_result, "lose");
    EXPECT_EQ(journey.Text("DuelResult"), "A Legendary Loss");
    const std::string fish = Duel(journey).duel_id.empty()
                                 ? ""
                                 : journey.Data().duels.opponentDuelCatch.lastOpponentCatch.name;
    EXPECT_FALSE(fish.empty());
    journey.WaitFor("Opponent/LegendaryBadge");
    journey.RunFor(1.5f);
    journey.Picture("duel_end_legendary_lose");
    ClaimAndReturn(journey, 40);
}

TEST(Duels, AnEndDuringABiteWaitShowsOnceTheWaitIsOver) {
    Journey journey(DuelOptions(false));
    PlayToTheFishing(journey);
    // With 3 s left and the delay drawn at 1, the wait for a bite outlasts the duel. The bite draw
    // of 0 makes that wait end in "No bite".
    WaitUntilSecondsLeft(journey, 3);
    journey.dice.Rig(devserver::Draw::Bite, 0);
    journey.dice.Rig(devserver::Draw::Delay, 1);
    journey.Tap("MainButton");
    journey.WaitForText("MainButton", "Cast");
    Cast(journey);
    journey.WaitFor(
        "the end", [&] { return Duel(journey).asyncStatus == AsyncDuelMessage::duel_finished; },
        15);
    // The end is known by now, but the wait is still running: the label tells of it and the result
    // stays back.
    EXPECT_FALSE(journey.Sees("BiteResult"));
    journey.WaitFor("DuelHasEnded");
    EXPECT_FALSE(journey.Sees("DuelResult"));
    journey.Picture("duel_has_ended");
    journey.WaitForText("BiteResult", "No bite");
    journey.WaitFor("DuelResult", 10);
    EXPECT_FALSE(journey.Sees("DuelHasEnded"));
    ClaimAndReturn(journey, 80);
}

TEST(Duels, AnEndDuringAFightShowsOnceTheFishIsLanded) {
    Journey journey(DuelOptions(false));
    PlayToTheFishing(journey);
    // 6 s and a delay drawn at 0 leave time for the bite to come and the fight to begin before the
    // end. The fight is then left alone until the clock runs out.
    WaitUntilSecondsLeft(journey, 6);
    journey.dice.Rig(devserver::Draw::Bite, 1);
    journey.dice.Rig(devserver::Draw::Delay, 0);
    journey.Tap("MainButton");
    journey.WaitForText("MainButton", "Cast");
    Cast(journey);
    AwaitTheBite(journey);
    journey.WaitFor(
        "the end", [&] { return Duel(journey).asyncStatus == AsyncDuelMessage::duel_finished; },
        15);
    EXPECT_TRUE(journey.Sees("ReelControl/Reel"));
    EXPECT_TRUE(journey.Sees("DuelHasEnded"));
    EXPECT_FALSE(journey.Sees("DuelResult"));
    WinTheFight(journey);
    Proceed(journey);
    journey.WaitFor("DuelResult", 10);
    const int consolation = Duel(journey).your_prize_amount;
    ClaimAndReturn(journey, consolation);
}

}  // namespace
}  // namespace brinvale
