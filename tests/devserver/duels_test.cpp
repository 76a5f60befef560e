/*
 * Plays fishing duels against a real GameServer through its JSON requests, with a clock, a store
 * and dice that the tests control. An Angler registers, signs in and then sends requests on its
 * own connection, and the server's answers come back at once while its pushes wait until a helper
 * takes them. The fixtures own the clock, and Pass moves it second by second so that searches,
 * phases and the computer's moves fall due in Step. Derived fixtures change the starting player or
 * the duel tables, or begin with two players already paired. A duel runs from choose_fish through
 * buy_bait and load_location to fishing, then ends in a result whose prize must be claimed before
 * the next search.
 */
#include "server_fixture.h"
#include "support/server_tables.h"

#include <fmt/format.h>

#include <set>

namespace brinvale::devserver {
namespace {

/// A player with a connection of its own, as a client is.
struct Angler {
    // Registers a new player on a first connection and then lets SignIn replace that connection.
    // The server and store are held by reference, so both must outlive the Angler.
    Angler(GameServer& server, Store& store)
        : server(server), store(store), session(std::make_unique<GameServer::Session>(server)) {
        credentials = Ask("user_register");
        // What is left of the registration reply is sent back unchanged as the fields of
        // user_auth, so the reply's own name has to go first.
        credentials.erase("response");
        id = std::stoll(credentials["user_id"].get<std::string>());
        SignIn();
    }

    // Takes the fields by value, so adding the request name does not touch the caller's object. It
    // checks nothing about the reply; Ask and Refused build their expectations on it.
    Json Send(const std::string& name, Json fields = Json::object()) {
        fields["request"] = name;
        return Json::parse(session->Answer(fields.dump()));
    }
    // A wrong reply is recorded as a failure but still returned, so the test runs on with whatever
    // came back.
    Json Ask(const std::string& name, const Json& fields = Json::object()) {
        Json reply = Send(name, fields);
        EXPECT_EQ(reply["response"], name) << reply;
        return reply;
    }
    /// The error word of a request that must be refused.
    std::string Refused(const std::string& name, const Json& fields = Json::object()) {
        const Json reply = Send(name, fields);
        EXPECT_EQ(reply["response"], "error") << reply;
        // Gives an empty string when the reply has no error word, which then fails the caller's
        // comparison instead of throwing.
        return reply.value("error", "");
    }
    /// A new connection that signs in; the client reloads its data next.
    void SignIn() {
        // Replacing the session also gives up the pushes not yet taken from the old one, so a test
        // that still needs them must look before signing in.
        session = std::make_unique<GameServer::Session>(server);
        Ask("user_auth", credentials);
    }

    /// Everything pushed since the last look.
    std::vector<Json> Pushes() {
        // Taking empties the queue. Names and Last go through here too, so two looks in a row
        // without a request or a step between them do not see the same push twice.
        std::vector<Json> pushes;
        for (const std::string& text : session->TakePushes()) pushes.push_back(Json::parse(text));
        return pushes;
    }
    /// The names of the pushes since the last look.
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const Json& push : Pushes()) names.push_back(push["response"]);
        return names;
    }
    /// The last push of that name since the last look; null when none came.
    Json Last(const std::string& name) {
        // Reads the whole queue and drops the pushes of other names. A test that needs two kinds
        // from one batch has to use Pushes, or Names if the order is enough.
        Json found;
        for (const Json& push : Pushes()) {
            if (push["response"] == name) found = push;
        }
        return found;
    }

    Json ForDuel(Json fields = Json::object()) const {
        // Overwrites any duel_id already in the fields. Until the test has stored the id from
        // duel_found, duel is empty and that empty string is sent.
        fields["duel_id"] = duel;
        return fields;
    }

    Player Me() { return store.Load(id); }
    // Sets the amount and does not add to it: Own("gold", 49) leaves 49 whatever was there. It
    // edits the store directly, past the server's requests.
    void Own(const std::string& goods, int amount) {
        store.Edit(id, [&](Player& player) { player.owned[goods] = amount; });
    }

    GameServer& server;
    Store& store;
    std::unique_ptr<GameServer::Session> session;
    Json credentials;
    PlayerId id = 0;
    std::string duel;
};

/// With other values in duels.tsv.
std::string ContentWith(const std::map<std::string, std::string>& values) {
    return ServerContentWith(BRINVALE_SERVER_CONTENT, "duels", values);
}

struct Duels : testing::Test {
    // The defaults let the test framework build the fixture without arguments, while derived
    // fixtures pass their own starter or tables. The clock function captures this and reads now at
    // each call, so changing now is enough to move the server's time.
    explicit Duels(const std::string& starter = "veteran",
                   const std::string& content = BRINVALE_SERVER_CONTENT)
        : server({content, store, dice, [this] { return now; }, starter}) {}

    /// Moves the clock on a second at a time, stepping the server as the program does.
    void Pass(int seconds) {
        // Steps once per second, so events due at different seconds happen in their order. Tests
        // that write "now +=" instead jump the clock with no Step between, which moves time
        // without running what falls due on the way.
        for (int second = 0; second < seconds; ++second) {
            ++now;
            server.Step();
        }
    }

    /// Searches for a free duel and is matched with the computer.
    void MeetComputer(Angler& angler) {
        angler.Ask("search_duel", {{"currency", "free"}});
        // A lone searcher is matched with the computer on the fifth second; until then another
        // player could still be paired.
        Pass(5);
        const Json found = angler.Last("duel_found");
        // Leaves only this helper when it fails, not the test that called it, and angler.duel then
        // keeps its former value.
        ASSERT_TRUE(found.is_object());
        angler.duel = found["duel_id"];
    }

    /// Meets the computer and takes the duel to its fishing, with the first fish offered.
    Json FishAgainstComputer(Angler& angler) {
        MeetComputer(angler);
        // Offered signs in again while the argument is built, before Ask sends anything, so the
        // choice already goes out on the new connection.
        angler.Ask("duel_fish", angler.ForDuel({{"fish_name", Offered(angler)}}));
        Pass(10);  // the computer picks
        angler.Ask("duel_ready", angler.ForDuel());
        Pass(10);  // and is ready
        angler.Ask("duel_loaded", angler.ForDuel());
        Pass(4);  // and has loaded
        // The updates for buy_bait, load_location and fishing have all gathered since the choice,
        // as nothing was taken in between. Last gives the newest, the one for fishing.
        return angler.Last("duel_phase_update");
    }

    // Works only while the duel is in choose_fish, when the sign-in's push lists the two fishes.
    // Like Active, it replaces the connection.
    std::string Offered(Angler& angler) {
        const Json active = Active(angler);
        return active["fishes"][0]["fish_name"];
    }

    /// The duel as a sign-in shows it.
    Json Active(Angler& angler) {
        // Has the side effect of a new connection, and drops the other pushes of that sign-in.
        // Gives null when no duel is running, for example when only an unclaimed prize is left.
        angler.SignIn();
        return angler.Last("duel_active");
    }

    /// Casts and lands until a fish that the duel counts bites; gives the catch's reply.
    Json LandPick(Angler& angler, const std::set<std::string>& picks) {
        // The bite is rigged but the kind of fish is not, so several casts may be needed; forty is
        // the limit before the test fails with a null result. The legendary is rigged away on each
        // attempt because landing it would end the duel. The clock stands still throughout, so the
        // fishing time is not used up.
        for (int attempt = 0; attempt < 40; ++attempt) {
            dice.Rig(Draw::Bite, 1);
            dice.Rig(Draw::Legendary, 0);
            const Json cast = angler.Ask(
                "fish_cast", angler.ForDuel({{"big_fish_bonus", "0"}, {"boosters", ""}}));
            const Json caught = angler.Ask("fish_catch", angler.ForDuel({{"fish_caught", "1"}}));
            if (picks.contains(caught["fish"]["name"])) return caught;
        }
        ADD_FAILURE() << "no pick bit";
        return {};
    }

    // Members are built in this order and destroyed in reverse. The server is given the store, the
    // dice and the clock, so it has to stay last.
    int64_t now = mondayNoon;
    Store store;
    Dice dice{1};
    GameServer server;
};

struct FirstDuels : Duels {
    FirstDuels() : Duels("new") {}
};

// The "new" starter begins with 50 gold, exactly the price of one gold duel, so one purchase
// brings it to 0. The limits are tried from just below: 99 stars against 100, and 49 gold against
// 50.
TEST_F(FirstDuels, OpenAtAHundredStarsAndCostAFreeDuelOrFiftyGold) {
    Angler angler(server, store);
    EXPECT_EQ(angler.Ask("user_data")["duels"], Json({{"free", 5}, {"next", 0}}));
    angler.Own("stars", 99);
    EXPECT_EQ(angler.Refused("search_duel", {{"currency", "free"}}), "duels_locked");

    angler.Own("stars", 100);
    const Json searched = angler.Ask("search_duel", {{"currency", "free"}});
    // One of five free duels is spent, which starts the two-hour wait for its return: 5 - 1 = 4
    // and 2 * 3600 = 7200.
    EXPECT_EQ(searched["duels"], Json({{"free", 4}, {"next", 7200}}));
    EXPECT_EQ(searched["gold"], 50);
    // No Step runs during this jump, and the search is still there to cancel. Giving the duel back
    // makes the stock full again, so next is 0 and not the 7200 - 600 = 6600 that would be left of
    // the wait.
    now += 600;
    EXPECT_EQ(angler.Ask("search_cancel")["duels"], Json({{"free", 5}, {"next", 0}}));

    // Gold: charged, given back by a cancel, and refused with too little.
    EXPECT_EQ(angler.Ask("search_duel", {{"currency", "gold"}})["gold"], 0);
    EXPECT_EQ(angler.Ask("search_cancel")["gold"], 50);
    angler.Own("gold", 49);
    EXPECT_EQ(angler.Refused("search_duel", {{"currency", "gold"}}), "not_enough_gold");
    EXPECT_EQ(angler.Me().Count("gold"), 49);
}

TEST_F(FirstDuels, FreeDuelsComeBackOneEveryTwoHours) {
    Angler angler(server, store);
    angler.Own("stars", 100);
    // Each round searches, is matched after 5 s, gives up and collects. The collecting matters: an
    // unclaimed prize would have the next search refused.
    for (int duel = 0; duel < 5; ++duel) {
        angler.Ask("search_duel", {{"currency", "free"}});
        Pass(5);
        angler.duel = angler.Last("duel_found")["duel_id"];
        angler.Ask("duel_give_up", angler.ForDuel());
        angler.Ask("duel_reward_collect", angler.ForDuel());
    }
    EXPECT_EQ(angler.Refused("search_duel", {{"currency", "free"}}), "not_enough_free_duels");
    // The wait began with the first search, and five rounds of 5 s have passed since: 7200 - 25 =
    // 7175. Spending further duels did not start it anew.
    EXPECT_EQ(angler.Ask("user_data")["duels"], Json({{"free", 0}, {"next", 7200 - 25}}));
    now += 7200 - 25;
    EXPECT_EQ(angler.Ask("user_data")["duels"], Json({{"free", 1}, {"next", 7200}}));
    // One duel is back already, and four more waits bring 1 + 4 = 5, where the waiting stops and
    // next is 0.
    now += 4 * 7200;
    EXPECT_EQ(angler.Ask("user_data")["duels"], Json({{"free", 5}, {"next", 0}}));
    now += 3 * 7200;
    EXPECT_EQ(angler.Ask("user_data")["duels"]["free"], 5) << "no more than five";
}

/// A computer whose legendary fish never bites, so that the clock ends the duel.
struct NoLegend : Duels {
    NoLegend() : Duels("veteran", ContentWith({{"rival_legendary_odds", "1000000000"}})) {}
};

TEST_F(NoLegend, PlaysAWholeDuelAgainstTheComputer) {
    Angler angler(server, store);
    angler.Ask("search_duel", {{"currency", "free"}});
    // Four seconds and then one more pin the match to the fifth second exactly.
    Pass(4);
    EXPECT_TRUE(angler.Pushes().empty()) << "a player may still come";
    Pass(1);
    const std::vector<Json> found = angler.Pushes();
    ASSERT_EQ(found.size(), 1u);
    const Json& meeting = found[0];
    EXPECT_EQ(meeting["response"], "duel_found");
    EXPECT_EQ(meeting["phase"], "choose_fish");
    EXPECT_EQ(meeting["timer"], 25);
    ASSERT_EQ(meeting["fishes"].size(), 2u);
    const Catalogue& tables = server.Tables();
    EXPECT_TRUE(std::ranges::any_of(
        tables.rivals, [&](const Rival& rival) { return rival.name == meeting["opponent"]; }));
    const Place& place = *Named(tables.places, meeting["location"].get<std::string>());
    // Ranks are gathered in the order of the offer and not sorted, so the checks also hold the
    // order: the first fish is at most rank 5, the second from 6 to 9.
    std::vector<int> ranks;
    for (const Json& fish : meeting["fishes"]) {
        ranks.push_back(Named(place.fish, fish["fish_name"].get<std::string>())->rank);
        EXPECT_EQ(fish["bait_name"], "bait_" + fish["fish_name"].get<std::string>());
    }
    EXPECT_LE(ranks[0], 5);
    EXPECT_GE(ranks[1], 6);
    EXPECT_LE(ranks[1], 9);

    angler.duel = meeting["duel_id"];
    const std::string mine = meeting["fishes"][1]["fish_name"];
    EXPECT_EQ(angler.Ask("duel_fish", angler.ForDuel({{"fish_name", mine}}))["your_fish"], mine);

    // The computer picks within ten seconds; then the purchases open, and its fish is told.
    Pass(10);
    // Ten seconds are fewer than the 25 of choose_fish, so the phase has ended because both sides
    // have chosen and not because its clock ran out. The phase update comes before the fish.
    const std::vector<Json> settled = angler.Pushes();
    ASSERT_EQ(settled.size(), 2u);
    EXPECT_EQ(settled[0]["response"], "duel_phase_update");
    EXPECT_EQ(settled[0]["phase"], "buy_bait");
    EXPECT_EQ(settled[0]["timer"], 20);
    const Json yourBait = settled[0]["your_bait"];
    EXPECT_EQ(yourBait["bait_name"], "bait_" + mine);
    EXPECT_EQ(yourBait["durability"], 10);
    // The price in bucks grows with the worth of the duel's place and is rounded to a whole
    // number: a worth of 1.5 would give 120 * 1.5 = 180. The gold price stays 12 wherever the duel
    // is.
    EXPECT_EQ(yourBait["bucks"], std::lround(120 * place.worth));
    EXPECT_EQ(yourBait["gold"], 12);
    EXPECT_EQ(yourBait["bait_amount"], 0);
    EXPECT_EQ(settled[1]["response"], "duel_fish");
    EXPECT_FALSE(settled[1].contains("your_fish")) << "the player chose";
    const std::string theirs = settled[1]["opponent_fish"];
    EXPECT_NE(theirs, mine);

    // Baits for bucks and for gold at the duel's price, ten at a time.
    const int bucks = angler.Me().Count("bucks");
    angler.Ask("shop_buy_bait", {{"bait_name", "bait_" + mine}, {"currency", "bucks"}});
    angler.Ask("shop_buy_bait", {{"bait_name", "bait_" + theirs}, {"currency", "gold"}});
    EXPECT_EQ(angler.Me().Count("bucks"), bucks - yourBait["bucks"].get<int>());
    EXPECT_EQ(angler.Me().Count("bait_" + mine), 10);
    EXPECT_EQ(angler.Me().Count("bait_" + theirs), 10);

    angler.Ask("duel_ready", angler.ForDuel());
    Pass(10);
    const Json loading = angler.Last("duel_phase_update");
    EXPECT_EQ(loading["phase"], "load_location");
    EXPECT_EQ(loading["selected_bait"], "bait_" + mine) << "the own pick's bait, which is owned";
    EXPECT_EQ(loading["your_bait"]["bait_amount"], 10) << "the counts are repeated";
    EXPECT_EQ(loading["location"], place.name);
    EXPECT_EQ(loading["your_country"], angler.Me().country);
    EXPECT_FALSE(loading["opponent_country"].get<std::string>().empty());

    // The computer chats at the start of the fishing.
    angler.Ask("duel_loaded", angler.ForDuel());
    Pass(4);
    const std::vector<Json> started = angler.Pushes();
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[0]["phase"], "fishing");
    EXPECT_EQ(started[0]["timer"], 180);
    EXPECT_EQ(started[0]["equipment"]["level"], angler.Me().rodLevel);
    EXPECT_EQ(started[1], Json({{"response", "chat_receive"},
                                {"duel_id", angler.duel},
                                {"message", "chat_message_good_luck"}}));

    // The bait list offers the duel's baits; the location's is free and endless.
    const Json baits = angler.Ask("bait_list", angler.ForDuel())["baits"];
    // Doubled braces are fmt's way of writing a plain brace, and the single pairs take the names.
    // The order is checked too: the own pick's bait, the opponent's, then the location's, where -1
    // stands for endless.
    EXPECT_EQ(
        baits,
        Json::parse(fmt::format(
            R"([{{"bait_name": "bait_{}", "amount": 10}}, {{"bait_name": "bait_{}", "amount": 10}},
                             {{"bait_name": "{}", "amount": -1}}])",
            mine, theirs, place.Bait())));
    const std::string ownBait = angler.Me().selectedBait;
    const int left = angler.Ask("duel_timer", angler.ForDuel())["timer"];
    // Fishing began somewhere within the last Pass(4), depending on when the computer had loaded,
    // so between 0 and 4 of the 180 seconds are gone.
    EXPECT_TRUE(left >= 176 && left <= 180) << left << " s left, at most 4 s in";
    EXPECT_EQ(
        angler.Ask("bait_select", angler.ForDuel({{"bait_name", place.Bait()}}))["selected_bait"],
        Json({{"bait_name", place.Bait()}, {"amount", -1}}));
    // The player may own a counted stock of this same bait. The duel's endless bait must not draw
    // on it, so the count is compared after the cast.
    const int endless = angler.Me().Count(place.Bait());
    dice.Rig(Draw::Bite, 0);
    const Json cast =
        angler.Ask("fish_cast", angler.ForDuel({{"big_fish_bonus", "0"}, {"boosters", ""}}));
    EXPECT_EQ(cast["bait_left"], -1);
    EXPECT_EQ(angler.Me().Count(place.Bait()), endless);
    EXPECT_EQ(angler.Me().selectedBait, ownBait) << "the bait outside the duel stays";
    // The cast was rigged to bring no bite, so it is reported as not caught before the bait is
    // changed for LandPick's casts.
    angler.Ask("fish_catch", angler.ForDuel({{"fish_caught", "0"}}));
    angler.Ask("bait_select", angler.ForDuel({{"bait_name", "bait_" + mine}}));

    // A catch of a pick counts at its fight's stars, and the computer tells of it.
    const Json caught = LandPick(angler, {mine, theirs});
    const Json duelPart = caught["duel"];
    EXPECT_EQ(duelPart["duel_status"], "duel_fish");
    EXPECT_EQ(duelPart["duel_last_record"], 0);
    // A score is the sum over both picks. LandPick stops at the first pick landed, so one of the
    // two parts is still 0 here.
    const int score = duelPart["your_stars_1"].get<int>() + duelPart["your_stars_2"].get<int>();
    EXPECT_GT(score, 0);
    // The reply's location is where the player is at home, the first place of the tables, and does
    // not follow the duel's place.
    EXPECT_EQ(caught["location"]["name"], angler.Me().location) << "the player's own";
    EXPECT_EQ(caught["location"]["name"], tables.places.front().name);

    // The computer's catches reach the player as updates.
    Pass(90);
    const std::vector<Json> later = angler.Pushes();
    EXPECT_TRUE(std::ranges::any_of(
        later, [](const Json& push) { return push["response"] == "duel_game_update"; }));

    // Time up.
    Pass(100);
    const Json finished = angler.Last("duel_finished");
    ASSERT_TRUE(finished.is_object());
    EXPECT_EQ(finished["your_score"], score);
    EXPECT_EQ(finished["duel_end_type"], "time_up");
    const std::string result = finished["your_result"];
    const int theirScore = finished["opponent_score"];
    // The computer's catches are left to the dice, so the expected result is worked out from the
    // two scores instead of being fixed.
    EXPECT_EQ(result, score > theirScore ? "win" : score == theirScore ? "draw" : "lose");
    EXPECT_EQ(angler.Send("fish_cast",
                          angler.ForDuel({{"big_fish_bonus", "0"}, {"boosters", ""}}))["response"],
              "fish_cast")
        << "answered after the end";
}

/// Two players who meet each other.
struct TwoPlayers : Duels {
    // The default initializers below have registered both players before this body runs. One
    // second is enough to pair two waiting searches. The loop visits first and then second, so
    // index 0 of fishes and opponents belongs to first and index 1 to second.
    TwoPlayers() {
        first.Ask("search_duel", {{"currency", "free"}});
        second.Ask("search_duel", {{"currency", "gold"}});
        Pass(1);
        for (Angler* angler : {&first, &second}) {
            const Json found = angler->Last("duel_found");
            angler->duel = found["duel_id"];
            fishes.push_back(found["fishes"]);
            opponents.push_back(found["opponent"]);
        }
    }

    /// Both choose their first fish, are ready and have loaded.
    void ToFishing() {
        // Uses no time: each phase ends as soon as the second of the two has answered, so fishing
        // starts with its full 180 s. The pushes on the way are thrown away so that tests see only
        // what follows.
        first.Ask("duel_fish", first.ForDuel({{"fish_name", fishes[0][0]["fish_name"]}}));
        second.Ask("duel_fish", second.ForDuel({{"fish_name", fishes[1][0]["fish_name"]}}));
        for (const char* step : {"duel_ready", "duel_loaded"}) {
            first.Ask(step, first.ForDuel());
            second.Ask(step, second.ForDuel());
        }
        first.Pushes();
        second.Pushes();
    }

    // Members of this derived fixture are destroyed before the base's server, so no connection
    // outlives the server it was made on.
    Angler first{server, store};
    Angler second{server, store};
    std::vector<Json> fishes;
    std::vector<std::string> opponents;
};

TEST_F(TwoPlayers, ArePairedWithFourDifferentFishAndEndPhasesEarly) {
    EXPECT_EQ(first.duel, second.duel);
    EXPECT_EQ(opponents[0], second.Me().username);
    EXPECT_EQ(opponents[1], first.Me().username);
    std::set<std::string> offered;
    for (const Json& list : fishes) {
        for (const Json& fish : list) offered.insert(fish["fish_name"]);
    }
    // Two lists of two names make four only if no fish is offered twice; a fish shared by both
    // players would leave three in the set.
    EXPECT_EQ(offered.size(), 4u);

    first.Ask("duel_fish", first.ForDuel({{"fish_name", fishes[0][1]["fish_name"]}}));
    EXPECT_TRUE(second.Pushes().empty()) << "the pick is hidden until both have chosen";
    second.Ask("duel_fish", second.ForDuel({{"fish_name", fishes[1][0]["fish_name"]}}));
    EXPECT_EQ(first.Names(), (std::vector<std::string>{"duel_phase_update", "duel_fish"}));
    // Last also clears second's update for buy_bait here, which leaves only the later phases for
    // the look after the loop.
    EXPECT_EQ(second.Last("duel_fish")["opponent_fish"], fishes[0][1]["fish_name"]);

    for (const char* step : {"duel_ready", "duel_loaded"}) {
        first.Ask(step, first.ForDuel());
        // One side's answer alone must not move the phase, so first hears nothing until second has
        // answered too.
        EXPECT_TRUE(first.Names().empty());
        second.Ask(step, second.ForDuel());
        EXPECT_EQ(first.Names(), std::vector<std::string>{"duel_phase_update"}) << step;
    }
    // Both load_location and fishing are waiting here, since second has not looked during the
    // loop; Last gives the later one.
    const Json fishing = second.Last("duel_phase_update");
    EXPECT_EQ(fishing["phase"], "fishing");
    // Both sides fish with the weaker of the two rods, so neither gains from a higher level.
    EXPECT_EQ(fishing["equipment"]["level"], std::min(first.Me().rodLevel, second.Me().rodLevel));
}

TEST_F(TwoPlayers, TheServerPicksForWhoeverHasNotChosenAndTheClocksEndPhases) {
    first.Ask("duel_fish", first.ForDuel({{"fish_name", fishes[0][0]["fish_name"]}}));
    // The choosing phase lasts 25 s, so nothing may be told after 24 although first has already
    // chosen.
    Pass(24);
    EXPECT_TRUE(second.Pushes().empty());
    Pass(1);
    const Json picked = second.Last("duel_fish");
    EXPECT_EQ(picked["opponent_fish"], fishes[0][0]["fish_name"]);
    // The draw is the server's, but it must fall on one of the two fishes offered to second. The
    // field your_fish appears only for a player who did not choose, as the next check shows for
    // first.
    EXPECT_TRUE(picked["your_fish"] == fishes[1][0]["fish_name"] ||
                picked["your_fish"] == fishes[1][1]["fish_name"]);
    EXPECT_FALSE(first.Last("duel_fish").contains("your_fish"));

    // Nobody reports ready or loaded, so the phases run their full 20, 30 and 180 s.
    Pass(20);
    EXPECT_EQ(first.Last("duel_phase_update")["phase"], "load_location");
    Pass(30);
    EXPECT_EQ(first.Last("duel_phase_update")["phase"], "fishing");
    Pass(180);
    EXPECT_EQ(first.Last("duel_finished")["your_result"], "draw");
    // Neither player cast, so the scores are 0 to 0. A draw pays 80 bucks, between the loser's 40
    // and the winner's spin.
    const Json drawn = second.Last("duel_finished");
    EXPECT_EQ(drawn["your_prize_type"], "bucks");
    EXPECT_EQ(drawn["your_prize_amount"], 80);
    EXPECT_EQ(drawn["duel_end_type"], "time_up");
}

TEST_F(TwoPlayers, TheLegendaryWinsAtOnceForBoth) {
    ToFishing();
    // Active signs first in again, so this comes before the cast and the pushes that follow gather
    // on the new connection.
    const Place& place =
        *Named(server.Tables().places, Active(first)["location"].get<std::string>());
    dice.Rig(Draw::Bite, 1);
    dice.Rig(Draw::Legendary, 1);
    first.Ask("fish_cast", first.ForDuel({{"big_fish_bonus", "0"}, {"boosters", ""}}));
    const Json caught = first.Ask("fish_catch", first.ForDuel({{"fish_caught", "1"}}));
    // The last fish in a place's list is its legendary one.
    EXPECT_EQ(caught["fish"]["name"], place.fish.back().name);
    EXPECT_EQ(caught["fish"]["is_legendary"], true);

    const std::vector<Json> told = second.Pushes();
    // The catch is told first and the end of the duel after it, in that order, so the opponent
    // sees what decided it.
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0]["response"], "duel_game_update");
    EXPECT_EQ(told[0]["duel"]["opponent_catch"]["is_legendary"], true);
    EXPECT_EQ(told[1]["duel_end_type"], "legendary_win");
    EXPECT_EQ(told[1]["your_result"], "lose");
    const Json won = first.Last("duel_finished");
    EXPECT_EQ(won["duel_end_type"], "legendary_win");
    EXPECT_EQ(won["your_result"], "win");
    EXPECT_EQ(won["your_prize_type"], "spin");
}

TEST_F(TwoPlayers, ScoresAddTheBestOfEachPickAndFishOneIsTheReceiversOwn) {
    ToFishing();
    const std::string mine = fishes[0][0]["fish_name"], theirs = fishes[1][0]["fish_name"];
    const Json caught = LandPick(first, {mine, theirs});
    // LandPick may land either player's pick, so the expected fields depend on which one bit. If
    // first lands its own pick at 3 stars, first reads your_stars_1 = 3 while second reads
    // opponent_stars_2 = 3 and opponent_stars_1 = 0.
    const bool own = caught["fish"]["name"] == mine;
    const int stars = caught["duel"][own ? "your_stars_1" : "your_stars_2"];
    const Json update = second.Last("duel_game_update")["duel"];
    EXPECT_EQ(update["opponent_catch"]["name"], caught["fish"]["name"]);
    EXPECT_EQ(update["opponent_catch"]["stars"], stars);
    // To the second player, the first's own pick is fish 2.
    EXPECT_EQ(update[own ? "opponent_stars_2" : "opponent_stars_1"], stars);
    EXPECT_EQ(update[own ? "opponent_stars_1" : "opponent_stars_2"], 0);

    // No time has passed since fishing began, so exactly 180 s bring the end. Second has caught
    // nothing and loses to any positive score.
    Pass(180);
    EXPECT_EQ(first.Last("duel_finished")["your_result"], "win");
    const Json lost = second.Last("duel_finished");
    EXPECT_EQ(lost["opponent_score"], stars);
    EXPECT_EQ(lost["your_prize_amount"], 40);
}

TEST_F(TwoPlayers, AGiveUpLosesAndEachPrizeIsClaimedOnce) {
    ToFishing();
    first.Ask("duel_give_up", first.ForDuel());
    EXPECT_EQ(first.Last("duel_finished")["your_result"], "lose");
    const Json won = second.Last("duel_finished");
    EXPECT_EQ(won["your_result"], "win");
    EXPECT_EQ(won["duel_end_type"], "give_up");

    // Claims, each twice: the same answer, given once.
    const int bucks = first.Me().Count("bucks");
    const Json collected = first.Ask("duel_reward_collect", first.ForDuel());
    EXPECT_EQ(collected["prize"], 40);
    EXPECT_EQ(collected["bucks"], bucks + 40);
    // The repeated claim must return the whole first reply, including the balance, while the store
    // shows that the 40 were added once.
    EXPECT_EQ(first.Ask("duel_reward_collect", first.ForDuel()), collected);
    EXPECT_EQ(first.Me().Count("bucks"), bucks + 40);

    dice.Rig(Draw::Reel, 0);  // the first prize: 250 bucks
    const int secondBucks = second.Me().Count("bucks");
    const Json spun = second.Ask("duel_reward_spin", second.ForDuel());
    EXPECT_EQ(spun["prize_type"], "bucks");
    EXPECT_EQ(spun["prize_amount"], 250);
    EXPECT_EQ(spun["bucks"], secondBucks + 250);
    EXPECT_EQ(second.Ask("duel_reward_spin", second.ForDuel()), spun);
    EXPECT_EQ(second.Me().Count("bucks"), secondBucks + 250);

    // Played and won show in the profiles.
    const Json rival = first.Ask("profile_get", {{"username", server.Tables().rivals[0].name}});
    EXPECT_GT(rival["duel_played"], 0);
    const Json profile = first.Ask("profile_get", {{"username", second.Me().username}});
    EXPECT_EQ(profile["duel_played"], 1);
    EXPECT_EQ(profile["duel_win_rate"], 100);
    // Without a username the profile is the asker's own: one duel played and none won.
    EXPECT_EQ(first.Ask("profile_get")["duel_win_rate"], 0);
}

TEST_F(TwoPlayers, AnswersRepeatedAndLateRequestsFromTheDuelAsItStands) {
    // The search's requests, late: the match stands, and nothing is paid or given back.
    const int gold = second.Me().Count("gold");
    EXPECT_EQ(second.Ask("search_cancel")["gold"], gold);
    EXPECT_EQ(second.Ask("search_duel", {{"currency", "gold"}})["gold"], gold);
    EXPECT_EQ(first.Ask("search_duel", {{"currency", "free"}})["duels"]["free"], 4);
    EXPECT_TRUE(first.Pushes().empty());
    // Long enough for a fresh search to meet the computer, which takes 5 s, and short enough to
    // stay within the 25 s of choosing.
    Pass(10);
    EXPECT_TRUE(first.Last("duel_found").is_null()) << "no second duel";

    const std::string fish = fishes[0][0]["fish_name"];
    const Json chosen = first.Ask("duel_fish", first.ForDuel({{"fish_name", fish}}));
    // Asks for the other fish and must get the first answer back, so the repeat is judged by the
    // duel and not by its own fields.
    EXPECT_EQ(first.Ask("duel_fish", first.ForDuel({{"fish_name", fishes[0][1]["fish_name"]}})),
              chosen)
        << "a fish once chosen stays";
    first.Ask("duel_ready", first.ForDuel());
    // Of these 45 s, 15 finish choose_fish, 20 finish buy_bait and 10 fall into load_location.
    // Second's pushes below therefore hold two phase updates: second has not loaded, so first's
    // duel_loaded does not start the fishing.
    Pass(45);  // late for everything up to the fishing
    for (const char* late : {"duel_ready", "duel_loaded", "duel_ready"}) {
        EXPECT_EQ(first.Ask(late, first.ForDuel())["duel_id"], first.duel);
    }
    EXPECT_EQ(first.Ask("duel_fish", first.ForDuel({{"fish_name", fish}})), chosen);
    first.Ask("duel_give_up", first.ForDuel());
    first.Ask("duel_give_up", first.ForDuel());
    EXPECT_EQ(second.Names(), (std::vector<std::string>{"duel_phase_update", "duel_fish",
                                                        "duel_phase_update", "duel_finished"}))
        << "nothing twice";
    EXPECT_EQ(first.Ask("duel_timer", first.ForDuel())["timer"], 0);
    first.Ask("chat_send", first.ForDuel({{"message", "emoji_smile"}}));
    EXPECT_TRUE(second.Pushes().empty()) << "no chat after the end";

    // Only another's duel or an unknown one is refused, and an id that is no number.
    for (const auto& [foreign, refusal] : {std::pair{"999", "unknown_duel"},
                                           {"x", "malformed_request"},
                                           {"99999999999999999999", "malformed_request"}}) {
        EXPECT_EQ(first.Refused("duel_ready", {{"duel_id", foreign}}), refusal);
    }
    Angler stranger(server, store);
    EXPECT_EQ(stranger.Refused("duel_give_up", {{"duel_id", first.duel}}), "unknown_duel");
}

TEST_F(TwoPlayers, FishingThatNamesAnothersDuelIsRefusedWhileAndAfterItIsPlayed) {
    ToFishing();
    Angler stranger(server, store);
    // A copy taken before the refused requests; comparing owned goods with it afterwards shows
    // that no bait or other stock was spent on them.
    const Player before = stranger.Me();
    const Json requests[] = {
        {{"request", "fish_cast"}, {"big_fish_bonus", "0"}, {"boosters", ""}},
        {{"request", "fish_catch"}, {"fish_caught", "1"}},
        {{"request", "bait_list"}},
        {{"request", "bait_select"}, {"bait_name", belizeBait}},
    };
    const auto refuseAll = [&](const std::string& duel) {
        // Each request is copied in the loop, so the duel_id written into it does not stay in the
        // shared list for the next call.
        for (Json request : requests) {
            const std::string name = request["request"];
            request["duel_id"] = duel;
            // Sent twice so that the second answer shows the first left nothing behind, such as an
            // open cast that a repeat could be answered from.
            for (int sent = 0; sent < 2; ++sent)
                EXPECT_EQ(stranger.Refused(name, request), "unknown_duel") << name << " " << duel;
        }
    };
    refuseAll(first.duel);
    refuseAll("999");
    first.Ask("duel_give_up", first.ForDuel());
    refuseAll(first.duel);
    EXPECT_EQ(stranger.Me().owned, before.owned);
    EXPECT_FALSE(stranger.Me().cast.open);

    // The player's own duel is answered however late, and fishing that names none is at home.
    EXPECT_EQ(first.Ask("bait_list", first.ForDuel())["baits"][0]["amount"], -1);
    // With no duel_id the cast uses the stranger's own counted bait, so what is left is a real
    // number and not -1.
    const Json cast = stranger.Ask("fish_cast", {{"big_fish_bonus", "0"}, {"boosters", ""}});
    EXPECT_NE(cast["bait_left"], -1);
}

TEST_F(TwoPlayers, ACatchOfTheDuelsLastCastIsAnsweredAtHomeOnceTheDuelIsOver) {
    ToFishing();
    dice.Rig(Draw::Bite, 1);
    const Json cast =
        first.Ask("fish_cast", first.ForDuel({{"big_fish_bonus", "0"}, {"boosters", ""}}));
    ASSERT_TRUE(cast["bite"]);
    first.Ask("duel_give_up", first.ForDuel());
    // The player's home lies elsewhere by now; the client that heard of the end reports at home.
    const std::string duelPlace = first.Me().cast.fish;
    store.Edit(first.id, [&](Player& player) {
        for (const Place& place : server.Tables().places) {
            // Moves the player to a place whose waters do not hold that fish. The loop goes on
            // after a match, so the last such place is the one kept.
            if (!Named(place.fish, duelPlace)) player.location = place.name;
        }
    });
    // Names no duel. The fish must still be the one from the duel's cast, which shows that the
    // open cast decides the catch and not the waters where the player is now.
    const Json caught = first.Ask("fish_catch", {{"fish_caught", "1"}});
    EXPECT_EQ(caught["fish"]["name"], duelPlace);
}

TEST_F(TwoPlayers, ChatCarriesTheSixteenPayloadsOnly) {
    ToFishing();
    for (const char* payload :
         {"emoji_hand_over", "chat_message_good_luck", "chat_message_oh_no"}) {
        EXPECT_EQ(first.Ask("chat_send", first.ForDuel({{"message", payload}}))["duel_id"],
                  first.duel);
        EXPECT_EQ(second.Last("chat_receive")["message"], payload);
    }
    // Only whole payloads count: a bare prefix, a known prefix with an unknown ending and a known
    // payload with a trailing space are refused alike.
    for (const char* unknown : {"hello", "emoji_", "chat_message_hello", "emoji_smile "}) {
        EXPECT_EQ(first.Refused("chat_send", first.ForDuel({{"message", unknown}})),
                  "unknown_message");
    }
    EXPECT_TRUE(second.Pushes().empty());
}

TEST_F(Duels, EachSideCarriesItsAnglersCountry) {
    Angler angler(server, store);
    // Set before the search, so that the duel is made with this country.
    store.Edit(angler.id, [](Player& player) { player.country = "se"; });
    const Json fishing = FishAgainstComputer(angler);
    ASSERT_EQ(fishing["phase"], "fishing");
    EXPECT_EQ(fishing["your_country"], "se");
    const Rival* rival = Named(server.Tables().rivals, Active(angler)["opponent"]);
    ASSERT_TRUE(rival);
    EXPECT_EQ(fishing["opponent_country"], rival->country);
}

TEST_F(Duels, TheComputerAnswersHalfTheTimeAndSpeaksAtMostOnceInEightSeconds) {
    Angler angler(server, store);
    FishAgainstComputer(angler);
    // The computer has just wished good luck at the start of the fishing, so its eight seconds of
    // silence must pass before it can answer.
    Pass(8);
    dice.Rig(Draw::RivalChat, 1);
    angler.Ask("chat_send", angler.ForDuel({{"message", "emoji_wink"}}));
    EXPECT_EQ(angler.Names(), std::vector<std::string>{"chat_receive"});
    // Rigged to answer again, so the silence that follows can only come from the time limit. After
    // the next eight seconds it is the other way round: the limit has passed and the draw of 0
    // keeps it silent.
    dice.Rig(Draw::RivalChat, 1);
    angler.Ask("chat_send", angler.ForDuel({{"message", "emoji_wink"}}));
    EXPECT_TRUE(angler.Pushes().empty()) << "it spoke a moment ago";
    Pass(8);
    dice.Rig(Draw::RivalChat, 0);
    angler.Ask("chat_send", angler.ForDuel({{"message", "emoji_wink"}}));
    EXPECT_TRUE(angler.Pushes().empty()) << "no answer this time";
}

/// A computer that takes two seconds for each thing, and casts every twenty.
struct SteadyRival : Duels {
    // Equal lower and upper limits leave the dice no room, which lets a test name the second at
    // which the computer acts.
    SteadyRival()
        : Duels("veteran", ContentWith({{"rival_pick_min", "2"},
                                        {"rival_pick_max", "2"},
                                        {"rival_ready_min", "2"},
                                        {"rival_ready_max", "2"},
                                        {"rival_load_min", "2"},
                                        {"rival_load_max", "2"},
                                        {"rival_attempt_min", "20"},
                                        {"rival_attempt_max", "20"}})) {}
};

TEST_F(SteadyRival, TheComputersFishGetAwayAndItsLegendaryWins) {
    Angler angler(server, store);
    FishAgainstComputer(angler);  // fishing from 4 s ago
    dice.Rig(Draw::RivalEscape, 1);
    // Brings the fishing to 4 + 16 = 20 s, the computer's first attempt. The next one is due at 40
    // s, so the 19 s that follow must stay silent and the one after them brings the catch.
    Pass(16);
    EXPECT_TRUE(angler.Last("duel_game_update").is_null()) << "it got away";
    dice.Rig(Draw::RivalEscape, 0);
    dice.Rig(Draw::Legendary, 1);
    Pass(19);
    EXPECT_TRUE(angler.Pushes().empty());
    Pass(1);
    const std::vector<Json> pushes = angler.Pushes();
    // The catch comes first and the end of the duel last. Other pushes may stand between them, so
    // only the two ends of the list are looked at.
    ASSERT_GE(pushes.size(), 2u);
    EXPECT_EQ(pushes[0]["duel"]["opponent_catch"]["is_legendary"], true);
    const Json& lost = pushes.back();
    EXPECT_EQ(lost["your_result"], "lose");
    EXPECT_EQ(lost["duel_end_type"], "legendary_win");
}

TEST_F(Duels, ASignInPushesTheSearchTheDuelOrTheUnclaimedPrize) {
    Angler angler(server, store);
    angler.Ask("search_duel", {{"currency", "free"}});
    now += 3;
    angler.SignIn();
    EXPECT_EQ(angler.Names(), std::vector<std::string>{"search_active"})
        << "before the player data";
    // The restored search waits 10 s from the sign-in, not 5 s from the search. Asked at 0 and
    // signed in again at 3, it is matched at 13.
    Pass(9);
    EXPECT_TRUE(angler.Pushes().empty()) << "a restored search waits";
    Pass(1);
    angler.duel = angler.Last("duel_found")["duel_id"];

    // Each round signs in anew to see the current phase, then does what ends that phase, so the
    // next round finds the following one. The last branch does nothing, which leaves the duel in
    // its fishing for the give-up below.
    for (const char* phase : {"choose_fish", "buy_bait", "load_location", "fishing"}) {
        const Json active = Active(angler);
        EXPECT_EQ(active["phase"], phase);
        EXPECT_EQ(active["duel_id"], angler.duel);
        if (active["phase"] == "choose_fish") {
            EXPECT_EQ(active["fishes"].size(), 2u);
            EXPECT_EQ(active["opponent_fish"], "") << "hidden until both have chosen";
            angler.Ask("duel_fish",
                       angler.ForDuel({{"fish_name", active["fishes"][0]["fish_name"]}}));
            Pass(10);
        } else if (active["phase"] == "buy_bait") {
            EXPECT_FALSE(active["opponent_fish"].get<std::string>().empty());
            angler.Ask("duel_ready", angler.ForDuel());
            Pass(10);
        } else if (active["phase"] == "load_location") {
            EXPECT_FALSE(active["selected_bait"].get<std::string>().empty());
            angler.Ask("duel_loaded", angler.ForDuel());
            Pass(4);
        } else {
            EXPECT_EQ(active["equipment"]["level"], angler.Me().rodLevel);
            EXPECT_GT(active["timer"], 170);
        }
    }
    angler.Ask("duel_give_up", angler.ForDuel());
    angler.SignIn();
    EXPECT_EQ(angler.Last("duel_finished")["duel_end_type"], "give_up");
    EXPECT_EQ(angler.Refused("search_duel", {{"currency", "free"}}), "duel_prize_unclaimed");
    angler.Ask("duel_reward_collect", angler.ForDuel());
    angler.SignIn();
    EXPECT_TRUE(angler.Pushes().empty());
    // Two searches were paid with free duels and far less than two hours have passed: 5 - 2 = 3.
    EXPECT_EQ(angler.Ask("search_duel", {{"currency", "free"}})["duels"]["free"], 3);
}

TEST_F(Duels, AreKeptInTheStore) {
    Angler angler(server, store);
    MeetComputer(angler);
    // A second server on the same store, dice and clock. It can know the running duel only from
    // the store.
    GameServer restarted({BRINVALE_SERVER_CONTENT, store, dice, [this] { return now; }, "veteran"});
    Angler again(restarted, store);
    // The constructor has registered another player on this server, and the credentials are now
    // exchanged for the first one's. The id is not, so Me() would still load the newly registered
    // player.
    again.credentials = angler.credentials;
    again.SignIn();
    EXPECT_EQ(again.Last("duel_active")["duel_id"], angler.duel);
}

TEST_F(Duels, ThePremiumSpinComesWithTheThirdWinOfTheDay) {
    Angler angler(server, store);
    // The clock starts at noon, so 12 * 3600 = 43200 s are left of the day.
    EXPECT_EQ(angler.Ask("premium_spin_prepare"), Json({{"response", "premium_spin_prepare"},
                                                        {"spin", "target_not_reached"},
                                                        {"progress", 0},
                                                        {"target", 3},
                                                        {"time_left", 12 * 3600},
                                                        {"next_day", 12 * 3600}}));
    EXPECT_EQ(angler.Refused("premium_spin_spin"), "premium_spin_unavailable");
    for (int win = 0; win < 3; ++win) {
        FishAgainstComputer(angler);
        // A rigged legendary wins each duel at once. The spin then claims the prize, without which
        // the next round's search would be refused.
        dice.Rig(Draw::Legendary, 1);
        dice.Rig(Draw::Bite, 1);
        angler.Ask("fish_cast", angler.ForDuel({{"big_fish_bonus", "0"}, {"boosters", ""}}));
        angler.Ask("fish_catch", angler.ForDuel({{"fish_caught", "1"}}));
        ASSERT_EQ(angler.Last("duel_finished")["your_result"], "win");
        angler.Ask("duel_reward_spin", angler.ForDuel());
    }
    const Json ready = angler.Ask("premium_spin_prepare");
    EXPECT_EQ(ready["spin"], "available");
    EXPECT_EQ(ready["progress"], 3);

    // The reel is drawn from 0 upwards below 1: 0 gives the first prize in the give-up test and
    // 0.99 falls on the last one here.
    dice.Rig(Draw::Reel, 0.99);  // the last prize: ten of the location's bait
    const std::string bait =
        angler.Me().location.empty() ? "" : "bait_location_" + angler.Me().location;
    const int baits = angler.Me().Count(bait);
    const Json spun = angler.Ask("premium_spin_spin");
    EXPECT_EQ(spun["prize_type"], "bait");
    EXPECT_EQ(spun["bait_name"], bait);
    EXPECT_EQ(spun["baits"], Json({{"bait_name", bait}, {"amount", baits + 10}}));
    EXPECT_EQ(angler.Ask("premium_spin_spin"), spun) << "a repeat, given once";
    EXPECT_EQ(angler.Me().Count(bait), baits + 10);
    EXPECT_EQ(angler.Ask("premium_spin_prepare")["spin"], "already_collected");

    // The whole-number division drops the part of the day already gone, so adding one and
    // multiplying gives the first second of the next day.
    now = (now / day + 1) * day;
    EXPECT_EQ(angler.Ask("premium_spin_prepare")["spin"], "target_not_reached") << "a new day";
}

/// With phases a few seconds long, as a test that plays whole duels on a screen wants.
struct ShortDuels : Duels {
    // The computer's longest time to pick is cut to 2 s as well, so that it can still choose
    // within a phase of 3 s.
    ShortDuels()
        : Duels("veteran", ContentWith({{"choose_fish", "3"},
                                        {"buy_bait", "3"},
                                        {"load_location", "3"},
                                        {"fishing", "10"},
                                        {"rival_pick_max", "2"}})) {}
};

TEST_F(ShortDuels, TakeTheirTimesFromTheTables) {
    Angler angler(server, store);
    MeetComputer(angler);
    EXPECT_EQ(Active(angler)["timer"], 3);
    // The player answers nothing, so each of the three phases before the fishing runs out its 3 s.
    // The last update is then the one for fishing, whose own 10 s end the duel.
    Pass(3 + 3 + 3);
    EXPECT_EQ(angler.Last("duel_phase_update")["timer"], 10);
    Pass(10);
    EXPECT_EQ(angler.Last("duel_finished")["duel_end_type"], "time_up");
}

}  // namespace
}  // namespace brinvale::devserver
