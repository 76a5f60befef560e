/*
 * Sends game requests as a player and checks the replies about the town: collecting, upgrading,
 * selling fish, clearing fog, buying rods and being paid for an order. A test sets its starting
 * state with Own, Fill or store.Edit, moves time by adding seconds to now, and compares the
 * replies with exact numbers. Requests in a test share one player and one clock, so their order
 * matters: an earlier collect or purchase decides later countdowns and balances. The last tests
 * reconnect and send requests again, to see that a repeat changes no balance.
 */
#include "server_fixture.h"

#include <fmt/format.h>

namespace brinvale::devserver {
namespace {

Json About(const std::string& building) {
    return {{"building", building}};
}

// Both numbers travel as strings, unlike the amount in Sale. They state the seconds left and the
// price as the client shows them, and the server holds them against its own.
Json Instant(const std::string& building, int timeLeft, int gold) {
    return {{"building", building},
            {"time_left", std::to_string(timeLeft)},
            {"gold_cost", std::to_string(gold)}};
}

// Json::array keeps the list a list, since a braced list made up of pairs led by a string would
// become an object.
Json Sale(const std::string& fish, int amount) {
    return {{"fishes", Json::array({{{"fish_name", fish}, {"amount", amount}}})}};
}

/// Of the tables' first species, at level 1 in the first location: 6 + 0.5 x 0.65 x 10.
constexpr int firstFishPrice = 9;
const std::string firstFish = "microspathodon_chrysurus";

// Town queries shared by the two fixtures below. It holds a reference to the game instead of
// deriving from it, so a fixture can take it as a second base without getting a second Playground.
struct Town {
    explicit Town(Playground& game) : game(game) {}

    // Asks the server anew on each call, so two reads show what the clock and the requests between
    // them changed.
    Json Building(const std::string& name) { return game.Ask("user_buildings_2")[name]; }
    int Level(const std::string& name) { return Building(name)["current_level"]["level"]; }
    // 0 means due now, -1 means not counting (fogged or under upgrade), and a positive number is
    // the seconds left.
    int NextCollect(const std::string& name) { return Building(name)["next_collect"]; }
    // The nearest of the town's countdowns, or 0 while something waits for the player. With the
    // home at 1200 and the restaurant at 3600 it gives 1200.
    int Timer() { return game.Ask("user_fishing")["town_timer"]; }
    // Writes to the store directly and sets the amount instead of adding to it, so no catch is
    // needed to fill the tank.
    void Fill(const std::string& fish, int amount) {
        game.store.Edit(game.id, [&](Player& player) { player.tank[fish] = amount; });
    }

    Playground& game;
};

// The player class stands first among the bases, so the Playground is already built when Town
// receives its reference.
struct NewTown : NewPlayer, Town {
    NewTown() : Town(static_cast<Playground&>(*this)) {}
};

struct VeteranTown : Veteran, Town {
    VeteranTown() : Town(static_cast<Playground&>(*this)) {}
};

TEST_F(NewTown, StartsAtTheFirstLevelsWithHomeAndRestaurantDue) {
    const Json buildings = Ask("user_buildings_2");
    for (const char* name : townBuildings) {
        SCOPED_TRACE(name);
        EXPECT_EQ(buildings[name]["current_level"]["level"], 1);
        EXPECT_EQ(buildings[name]["next_level"]["level"], 2);
        EXPECT_EQ(buildings[name]["next_level"]["upgrade_time"], 60);
        EXPECT_EQ(buildings[name]["next_level"]["stars"], 5);
        EXPECT_EQ(buildings[name]["upgrade_time_left"], -1);
    }
    EXPECT_EQ(buildings["home"]["next_collect"], 0);
    EXPECT_EQ(buildings["restaurant"]["next_collect"], 0);
    EXPECT_EQ(buildings["fish_lab"]["next_collect"], -1) << "fogged";
    EXPECT_EQ(buildings["sawmill"]["next_collect"], -1) << "fogged";
    EXPECT_EQ(buildings["home"]["current_level"]["bucks_bonus"], 50);
    EXPECT_EQ(buildings["restaurant"]["current_level"]["hourly_bonus"], 60);
    EXPECT_EQ(buildings["restaurant"]["current_level"]["vip_order_chance"], 10);
    EXPECT_EQ(buildings["fish_tank"]["current_level"]["capacity"], 30);
    EXPECT_EQ(buildings["wood_storage"]["current_level"]["wood_storage"], 200);
    EXPECT_EQ(buildings["sawmill"]["current_level"]["local_storage"], 120);
    EXPECT_EQ(buildings["restaurant"]["can_collect"], false);

    // Costs by the building's multiplier, rounded to ten.
    EXPECT_EQ(buildings["home"]["next_level"]["upgrade_bucks"], 200);
    // Against the home's 200, the restaurant's 240 is a factor of 1.2 and the tank's 160 one of
    // 0.8.
    EXPECT_EQ(buildings["restaurant"]["next_level"]["upgrade_bucks"], 240);
    EXPECT_EQ(buildings["fish_tank"]["next_level"]["upgrade_bucks"], 160);
    // A requirement names a building with the level it must have or, under "fish", a species. No
    // requirement is an empty object, not null.
    EXPECT_EQ(buildings["restaurant"]["next_level"]["upgrade_requirements"], Json({{"home", 2}}));
    EXPECT_EQ(buildings["fish_lab"]["next_level"]["upgrade_requirements"],
              Json({{"fish", "caranx_ruber"}}));
    EXPECT_EQ(buildings["home"]["next_level"]["upgrade_requirements"], Json::object());
    EXPECT_EQ(Timer(), 0) << "the home waits";
}

TEST_F(VeteranTown, StartsAtTheThirdLevelsWithTheFogCleared) {
    const Json buildings = Ask("user_buildings_2");
    for (const char* name : townBuildings) {
        SCOPED_TRACE(name);
        EXPECT_EQ(buildings[name]["current_level"]["level"], 3);
        EXPECT_EQ(buildings[name]["current_level"]["stars"], 12);
        EXPECT_EQ(buildings[name]["next_level"]["upgrade_time"], 3600);
    }
    EXPECT_EQ(buildings["fish_lab"]["next_collect"], 0);
    EXPECT_EQ(buildings["sawmill"]["uncollected"], 160) << "half of 320";
    EXPECT_EQ(buildings["fish_lab"]["next_level"]["upgrade_bucks"], 3000);
    EXPECT_EQ(buildings["fish_lab"]["next_level"]["upgrade_wood"], 240);
    EXPECT_EQ(buildings["wood_storage"]["next_level"]["upgrade_wood"], 160);
    // Home and restaurant hold each other back: the restaurant's second level asks for the home at
    // 2, and the home's fourth for the restaurant at 3.
    EXPECT_EQ(buildings["home"]["next_level"]["upgrade_requirements"], Json({{"restaurant", 3}}));
    EXPECT_EQ(buildings["restaurant"]["can_collect"], true);
    EXPECT_EQ(buildings["restaurant"]["reward_type"], "bucks");
    EXPECT_EQ(Ask("user_data")["fog_layer"], 2);
}

TEST_F(NewTown, CollectsWhenDueWithinTwoSeconds) {
    const int bucks = Count("bucks");
    const Json collected = Ask("building_collect_2", About("home"));
    EXPECT_EQ(collected, Json({{"response", "building_collect_2"},
                               {"collected", 50},
                               {"next_collect", 1200},
                               {"bucks", bucks + 50}}));
    // 1200 - 1197 leaves 3 seconds, which is too early. One second later 2 are left, and the
    // collect is accepted.
    now += 1197;
    EXPECT_EQ(Refused("building_collect_2", About("home")), "not_ready");
    now += 1;
    EXPECT_EQ(Ask("building_collect_2", About("home"))["bucks"], bucks + 100);
    EXPECT_EQ(Ask("building_collect_2", About("restaurant"))["collected"], 60);
    EXPECT_EQ(Refused("building_collect_2", About("fish_lab")), "not_ready") << "fogged";
    // The wood storage yields nothing, yet the request is answered with 0 instead of being
    // refused.
    EXPECT_EQ(Ask("building_collect_2", About("wood_storage"))["collected"], 0);
    // The home's 1200 seconds start again from the early collect, without the 2 seconds it came
    // ahead of time. The restaurant, just collected too, is due later and does not show.
    EXPECT_EQ(Timer(), 1200);
    EXPECT_EQ(Post("/building_collect", {{"building", "kitchen"}})["error"], "unknown_building");
}

TEST_F(NewTown, UpgradesWithOneBuilderAndPausesWhatItUpgrades) {
    Own("bucks", 1000);
    const Json started = Ask("building_upgrade_2", About("home"));
    EXPECT_EQ(started["upgrade_time_left"], 60);
    EXPECT_EQ(started["bucks"], 800);
    EXPECT_EQ(started["next_collect"], 0) << "the home goes on";
    EXPECT_EQ(Refused("building_upgrade_2", About("fish_tank")), "builder_busy");
    // The home still waits to be collected, which outranks the 60 seconds of the running upgrade.
    // Both due buildings must be collected before the upgrade shows in the timer.
    EXPECT_EQ(Timer(), 0);
    Ask("building_collect_2", About("home"));
    Ask("building_collect_2", About("restaurant"));
    EXPECT_EQ(Timer(), 60) << "the upgrade ends first";

    // Upgrades have the same tolerance as collects: refused with 3 seconds left, accepted with 2.
    now += 57;
    EXPECT_EQ(Refused("building_upgrade_confirm_2", About("home")), "not_ready");
    now += 1;
    const int stars = Count("stars");
    const Json home = Ask("building_upgrade_confirm_2", About("home"));
    EXPECT_EQ(home["current_level"]["level"], 2);
    EXPECT_EQ(home["upgrade_time_left"], -1);
    EXPECT_EQ(home["stars"], stars + 5);
    EXPECT_EQ(home["bucks"], Count("bucks"));

    // The restaurant stops counting while it is upgraded, and goes on where it was after a cancel.
    now += 600;
    const Json restaurant = Ask("building_upgrade_2", About("restaurant"));
    EXPECT_EQ(restaurant["next_collect"], -1);
    EXPECT_EQ(Refused("building_collect_2", About("restaurant")), "not_ready");
    now += 30;
    const Json cancelled = Ask("building_upgrade_cancel_2", About("restaurant"));
    EXPECT_EQ(cancelled["bucks"], restaurant["bucks"].get<int>() + 240);
    // Of the 3600 seconds since its collect, 58 passed before the home was confirmed and 600
    // after, which leaves 2942. The 30 seconds spent under upgrade do not count.
    EXPECT_EQ(cancelled["next_collect"], 3600 - 58 - 600);
    EXPECT_EQ(NextCollect("restaurant"), 3600 - 58 - 600);

    Ask("building_upgrade_2", About("restaurant"));
    // Unlike a cancel, a confirmed upgrade drops the 2942 seconds that were left.
    now += 60;
    EXPECT_EQ(Ask("building_upgrade_confirm_2", About("restaurant"))["next_collect"], 0)
        << "due at once";
    // The collect pays by the new level: 90, where the first level gave 60.
    EXPECT_EQ(Ask("building_collect_2", About("restaurant"))["collected"], 90);
}

TEST_F(NewTown, RefusesWhatTheLevelNeeds) {
    // With bucks in plenty, the two refusals that follow must come from the required level and the
    // fog.
    Own("bucks", 100000);
    EXPECT_EQ(Refused("building_upgrade_2", About("restaurant")), "requirements_not_met");
    EXPECT_EQ(Refused("building_upgrade_2", About("fish_lab")), "fogged");
    // One short of the home's price of 200.
    Own("bucks", 199);
    EXPECT_EQ(Refused("building_upgrade_2", About("home")), "not_enough_bucks");
    Own("bucks", 100000);
    Ask("building_upgrade_2", About("home"));
    now += 60;
    Ask("building_upgrade_confirm_2", About("home"));
    // The request refused at the start now goes through, because the home has reached level 2 and
    // its confirm has freed the builder.
    Ask("building_upgrade_2", About("restaurant"));

    // The third level needs 250 stars, and the wood that the player has not got.
    now += 60;
    Ask("building_upgrade_confirm_2", About("restaurant"));
    EXPECT_EQ(Refused("building_upgrade_2", About("home")), "requirements_not_met");
    // The same request now fails on the wood, so the stars are checked before it.
    Own("stars", 250);
    EXPECT_EQ(Refused("building_upgrade_2", About("home")), "not_enough_wood");
}

TEST_F(VeteranTown, FinishesNowForTheGoldThatTheClientShows) {
    Own("gold", 100);
    const int bucks = Count("bucks"), wood = 1000;
    Own("wood", wood);
    EXPECT_EQ(Refused("building_upgrade_instant_2", Instant("home", 3600, 19)), "price_changed");
    EXPECT_EQ(Refused("building_upgrade_instant_2", Instant("home", 3594, 20)), "price_changed")
        << "six seconds short";
    // The time stated may be 5 seconds below the server's 3600, but not 6. The price counts begun
    // stretches of 180 seconds: 3595 / 180 is 19.97, which makes 20 gold. As no upgrade was
    // running, the bucks and wood of the level are paid as well.
    const Json home = Ask("building_upgrade_instant_2", Instant("home", 3595, 20));
    EXPECT_EQ(home["current_level"]["level"], 4);
    EXPECT_EQ(home["gold"], 80);
    EXPECT_EQ(home["bucks"], bucks - 2500);
    EXPECT_EQ(home["wood"], wood - 200);

    // A finish-now pays the gold alone, and the instant upgrade ignores the builder.
    Ask("building_upgrade_2", About("fish_tank"));
    now += 3600 - 1000;
    // 1000 seconds are left and 1010 are stated, so ten too many are accepted. In whole numbers
    // 1010 / 180 is 5, plus 1 makes 6 gold, and 80 - 6 leaves 74. The 2000 bucks were paid when
    // the upgrade began.
    const Json tank = Ask("building_upgrade_instant_2", Instant("fish_tank", 1010, 1010 / 180 + 1));
    EXPECT_EQ(tank["current_level"]["level"], 4);
    EXPECT_EQ(tank["gold"], 74);
    EXPECT_EQ(tank["bucks"], bucks - 2500 - 2000);
    Own("gold", 20);
    // Keeps the builder busy, so the lab's instant upgrade has to work without one. The lab is
    // collected beforehand, as otherwise it would be due already and the 0 below would prove
    // nothing about the upgrade.
    Ask("building_upgrade_2", About("restaurant"));
    Ask("building_collect_2", About("fish_lab"));
    const Json lab = Ask("building_upgrade_instant_2", Instant("fish_lab", 3600, 20));
    EXPECT_EQ(lab["current_level"]["level"], 4);
    EXPECT_EQ(lab["next_collect"], 0) << "due at once";
    EXPECT_EQ(lab["gold"], 0);

    Own("gold", 50);
    Own("stars", 600);
    Own("wood", 400);
    // Long upgrades are cheaper by the second: four hours cost 50 gold, not the 80 that one per
    // 180 seconds would make. Gold and wood are set to the exact price, so both end at 0.
    const Json top = Ask("building_upgrade_instant_2", Instant("fish_tank", 14400, 50));
    EXPECT_EQ(top["current_level"]["level"], 5);
    // At the top level next_level is still sent, but holds just a level of 0, without costs or
    // requirements.
    EXPECT_EQ(top["next_level"], Json({{"level", 0}}));
    EXPECT_EQ(top["gold"], 0);
    EXPECT_EQ(top["wood"], 0);
    EXPECT_EQ(Refused("building_upgrade_instant_2", Instant("fish_tank", 0, 1)), "max_level");
}

TEST_F(VeteranTown, SawmillGivesWhatFitsInTheStorage) {
    // The veteran's storage holds 700, so 50 of the 160 waiting in the sawmill fit and 110 stay
    // behind.
    Own("wood", 650);
    // With calc_only the reply is worked out as for a collect while the wood stays where it is, so
    // the real collect further down still gets its 50.
    const Json asked = {{"building", "sawmill"}, {"calc_only", "1"}};
    const Json calculated = Ask("building_collect_2", asked);
    EXPECT_EQ(calculated["collected"], 50);
    EXPECT_EQ(Ask("building_collect_2", asked), calculated) << "nothing collected";
    const Json collected = Ask("building_collect_2", About("sawmill"));
    EXPECT_EQ(collected["collected"], 50);
    EXPECT_EQ(collected["uncollected"], 110);
    EXPECT_EQ(collected["wood"], 700);
    EXPECT_EQ(collected["wood_storage_full"], true);
    EXPECT_EQ(Timer(), 0) << "the lab and the restaurant's reward wait";

    // 130 wood an hour, until the stock of 320 is full.
    Own("wood", 0);
    now += 1800;
    // What did not fit last time is kept: the 110 left behind and half an hour's 65 come out
    // together as 175.
    EXPECT_EQ(Ask("building_collect_2", About("sawmill"))["collected"], 110 + 65);
    // Ten hours would bring 1300, far beyond the stock, so this reaches the limit.
    now += 10 * 3600;
    EXPECT_EQ(Ask("building_collect_2", asked)["uncollected"], 320);
    EXPECT_EQ(Building("sawmill")["uncollected"], 320);
}

TEST_F(NewTown, KeepsOrdinaryFishInTheTankWhileThereIsRoom) {
    // Both buildings are emptied first, so that the timer's 0 below can come from the full tank
    // and not from a collect that is due.
    Ask("building_collect_2", About("home"));
    Ask("building_collect_2", About("restaurant"));
    // One below the capacity of 30 at the first level: the next catch fits, the one after it does
    // not.
    Fill(firstFish, 29);
    Cast();
    EXPECT_EQ(Catch()["fish"]["in_tank"], true);
    EXPECT_EQ(Building("fish_tank")["fishes"], 30);
    EXPECT_EQ(Timer(), 0) << "a full tank waits";
    Cast();
    const Json released = Catch();
    EXPECT_EQ(released["fish"]["in_tank"], false);
    EXPECT_EQ(released["town_timer"], 0);
    EXPECT_EQ(Building("fish_tank")["fishes"], 30);
}

TEST_F(NewTown, SellsTheTankAndFillsTheStarBar) {
    Fill(firstFish, 25);
    const Json tank = Ask("fish_tank");
    EXPECT_EQ(tank["fishes"],
              Json::parse(fmt::format(R"([{{"fish_name":"{}","amount":25,"bucks_reward":{}}}])",
                                      firstFish, firstFishPrice)));
    EXPECT_EQ(tank["stars_progress"], 0);

    const int bucks = Count("bucks"), stars = Count("stars");
    const Json sold = Ask("fish_tank_sell", Sale(firstFish, 19));
    EXPECT_EQ(sold["bucks_reward"], 19 * firstFishPrice);
    EXPECT_EQ(sold["bucks"], bucks + 19 * firstFishPrice);
    // A fish of this kind adds 5 to the bar, so 19 make 95. Two more bring it to 105, of which 100
    // turn into 3 stars and 5 stay in the bar.
    EXPECT_EQ(sold["stars_progress"], 95);
    EXPECT_EQ(sold["stars_reward"], 0);
    EXPECT_EQ(sold["fishes"], 6);
    const Json paid = Ask("fish_tank_sell", Sale(firstFish, 2));
    EXPECT_EQ(paid["stars_reward"], 3);
    EXPECT_EQ(paid["stars"], stars + 3);
    EXPECT_EQ(paid["stars_progress"], 5);

    EXPECT_EQ(Ask("fish_tank_sell", Sale(firstFish, 0))["fishes"], 4) << "amounts of 0 are skipped";
    // With 4 left, a sale of 5 is refused as a whole instead of being cut down to 4.
    EXPECT_EQ(Refused("fish_tank_sell", Sale(firstFish, 5)), "not_in_tank");
    EXPECT_EQ(Refused("fish_tank_sell", Sale("caranx_ruber", 1)), "not_in_tank");
    EXPECT_EQ(Refused("fish_tank_sell", {{"fishes", "many"}}), "malformed_request");
}

TEST_F(NewTown, RefusesAnAmountThatDoesNotFitRatherThanNarrowingIt) {
    Fill(firstFish, 5);
    // 4294967297 is 2^32 + 1 and -4294967295 is 1 - 2^32: cut to 32 bits, both would become a
    // believable 1. 9223372036854775808 is one above the largest signed 64-bit number, and
    // 18446744073709551617 is 2^64 + 1. The others are negative, fractional or huge.
    for (const char* amount : {"4294967297", "-4294967295", "9223372036854775808",
                               "18446744073709551617", "-1", "1.5", "1e30"}) {
        Json sale = Sale(firstFish, 0);
        // Parsed from text because some of these numbers fit no standard integer type and could
        // not be written as literals.
        sale["fishes"][0]["amount"] = Json::parse(amount);
        // Sent twice, so that the repeat of a refused sale is refused as well and leaves the tank
        // alone.
        for (int sent = 0; sent < 2; ++sent)
            EXPECT_EQ(Refused("fish_tank_sell", sale), "malformed_request") << amount;
        EXPECT_EQ(Me().tank.at(firstFish), 5) << amount;
    }
    EXPECT_EQ(Ask("fish_tank_sell", Sale(firstFish, 1))["fishes"], 4);
}

TEST_F(NewTown, ClearsTheFogByStarsByPriceAndByPearls) {
    const Json info = Ask("fog_info")["next_layer"];
    // fog_layer is the layer that would be cleared next. The first option is a goal with its
    // progress, the other two are prices.
    EXPECT_EQ(info, Json({{"fog_layer", 1},
                          {"option_1", {{"stars", 50}}},
                          {"option_1_progress", 0},
                          {"option_2", {{"bucks", 500}}},
                          {"option_3", {{"pearls", 1}}}}));
    Own("stars", 49);
    EXPECT_EQ(Refused("fog_remove", {{"option", "1"}}), "not_enough_stars");
    Own("stars", 50);
    const Json first = Ask("fog_remove", {{"option", "1"}});
    EXPECT_EQ(first["fog_layer"], 1);
    EXPECT_EQ(first["bucks"], 500) << "a goal costs nothing";
    EXPECT_EQ(NextCollect("fish_lab"), 0);
    // The first layer uncovers the lab, while the sawmill lies under the second.
    EXPECT_EQ(Refused("building_upgrade_2", About("sawmill")), "fogged");

    EXPECT_EQ(Ask("fog_info")["next_layer"]["option_2"], Json({{"gold", 60}}));
    // The second layer takes two pearls where the first asked for one.
    Own("pearls", 2);
    const Json second = Ask("fog_remove", {{"option", "3"}});
    EXPECT_EQ(second["fog_layer"], 2);
    EXPECT_EQ(second["pearls"], 0);
    // The sawmill appears half full, 60 of its 120, as the veteran's does with 160 of 320.
    EXPECT_EQ(Building("sawmill")["uncollected"], 60);
    EXPECT_EQ(NextCollect("sawmill"), 0);
    EXPECT_EQ(Ask("user_data")["fog_layer"], 2);
    EXPECT_EQ(Refused("fog_remove", {{"option", "2"}}), "no_fog");
    EXPECT_EQ(Ask("fog_info")["next_layer"], Json({{"fog_layer", 2}}));
}

TEST_F(NewTown, PaysForTheSecondLayerInGold) {
    Own("stars", 50);
    Ask("fog_remove", {{"option", "1"}});
    Own("gold", 59);
    EXPECT_EQ(Refused("fog_remove", {{"option", "2"}}), "not_enough_gold");
    // The refusal did not use up the request: sent again unchanged, it goes through once the gold
    // is there.
    Own("gold", 60);
    EXPECT_EQ(Ask("fog_remove", {{"option", "2"}})["gold"], 0);
}

// The client asks for the ways to explore each time it offers them, so a removal that comes again
// before that, on the same connection or late after a reconnect, is the one already made.
TEST_F(NewTown, RemovesALayerOnceWhenItsRemovalComesAgainOrLate) {
    // Enough for the first layer's 500 bucks and for the second's 60 gold too. A repeat mistaken
    // for a new removal would therefore succeed and show in the layer and the gold.
    Own("bucks", 600);
    Own("gold", 100);
    Ask("fog_info");
    const Json removed = Ask("fog_remove", {{"option", "2"}});
    EXPECT_EQ(removed["fog_layer"], 1);
    EXPECT_EQ(removed["bucks"], 100);
    EXPECT_EQ(Ask("fog_remove", {{"option", "2"}}), removed) << "again";
    Reconnect();
    // Another request goes ahead, so that the repeat is not the first thing to arrive on the new
    // connection.
    Ask("user_buildings_2");
    EXPECT_EQ(Ask("fog_remove", {{"option", "2"}}), removed) << "late";
    EXPECT_EQ(Me().fogLayer, 1);
    EXPECT_EQ(Me().Count("gold"), 100) << "the second layer is not paid for";

    // Asking for the offers closes the earlier removal, so the identical request now counts as new
    // and pays: 100 - 60 leaves 40 gold.
    Ask("fog_info");
    EXPECT_EQ(Ask("fog_remove", {{"option", "2"}})["fog_layer"], 2);
    EXPECT_EQ(Me().Count("gold"), 40);
}

TEST_F(NewTown, SellsRodsForEachLocation) {
    const Json info = Ask("equipment_info");
    EXPECT_EQ(info["current"], Json({{"level", 1}, {"max_power", 30}}));
    // The price is in bucks or gold, whichever the upgrade request names. The requirement is sent
    // as JSON text inside a string, not as an object.
    EXPECT_EQ(info["upgrade"], Json({{"level", 2},
                                     {"max_power", 45},
                                     {"bucks", 500},
                                     {"gold", 40},
                                     {"requirement", R"({"stars":100})"}}));
    Own("stars", 99);
    EXPECT_EQ(Refused("equipment_upgrade", {{"currency", "bucks"}}), "requirements_not_met");
    Own("stars", 1000);
    const Json bought = Ask("equipment_upgrade", {{"currency", "bucks"}});
    EXPECT_EQ(bought["equipment"], Json({{"level", 2}, {"max_power", 45}}));
    EXPECT_EQ(bought["stats"]["bucks"], 0);
    EXPECT_EQ(Refused("equipment_upgrade", {{"currency", "bucks"}}), "not_enough_bucks");
    Own("gold", 100);
    const Json third = Ask("equipment_upgrade", {{"currency", "gold"}});
    EXPECT_EQ(third["stats"]["gold"], 0);
    EXPECT_EQ(third["equipment"]["max_power"], 60);
}

TEST_F(NewTown, PricesRodsByTheLocationsWorth) {
    Own("stars", 1000);
    Own("gold", 40);
    EXPECT_EQ(Ask("equipment_upgrade", {{"currency", "gold"}})["stats"]["gold"], 0);
    const Json there = Ask("location_select", {{"location", "lake_george"}});
    EXPECT_EQ(there["equipment"]["level"], 1) << "a rod for each location";
    // One and a half times the 500 asked for the same step at the first location.
    EXPECT_EQ(Ask("equipment_info")["upgrade"]["bucks"], 750);
    EXPECT_EQ(Ask("location_select", {{"location", "belize"}})["equipment"]["level"], 2);
    EXPECT_EQ(Ask("user_data")["equipment"]["level"], 2) << "stars no longer give rods";
}

TEST(SavedPlayer, KeepsTheRodItsStarsGaveWhereItHasBeen) {
    Playground game;
    // A save without rods by location, but with a rodLevel of 3. That level counts where the
    // player is and at lake_george, which has a first visit. dalalven has none and begins at level
    // 1, even with 1000 stars.
    game.store.Edit(game.id, [](Player& player) {
        player.rods.clear();
        player.rodLevel = 3;
        player.firstVisits["lake_george"] = player.registeredAt;
    });
    EXPECT_EQ(game.Ask("user_data")["equipment"]["level"], 3);
    game.Own("stars", 1000);
    EXPECT_EQ(game.Ask("location_select", {{"location", "lake_george"}})["equipment"]["level"], 3);
    EXPECT_EQ(game.Ask("location_select", {{"location", "dalalven"}})["equipment"]["level"], 1);
}

TEST_F(VeteranTown, CollectsTheDeliveredOrdersReward) {
    const int bucks = Count("bucks"), stars = Count("stars");
    const Json collected = Ask("order_collect");
    EXPECT_EQ(collected["reward"], 300);
    EXPECT_EQ(collected["reward_type"], "bucks");
    EXPECT_EQ(collected["bucks"], bucks + 300);
    EXPECT_EQ(collected["stars"], stars + 1);
    EXPECT_EQ(collected["can_collect"], false);
    EXPECT_EQ(Building("restaurant")["can_collect"], false);
    EXPECT_EQ(Refused("order_collect"), "nothing_to_collect");
    EXPECT_EQ(Ask("profile_get")["restaurant_orders"], 30) << "the veteran's 29 and this one";
}

TEST_F(NewTown, TellsTheTownTimerWithEachCatch) {
    Ask("building_collect_2", About("home"));
    Ask("building_collect_2", About("restaurant"));
    // The home's 1200 seconds are the nearest countdown, so 200 seconds later 1000 remain.
    now += 200;
    Cast();
    EXPECT_EQ(Catch()["town_timer"], 1000);
    EXPECT_EQ(Post("/user_fishing")["town_timer"], 1000);
}

/// Each refused a second time, so that a repeat after a reconnect gets the lost reply.
TEST_F(VeteranTown, AnswersEachRepeatWithTheLostReply) {
    Own("gold", 60);
    Own("wood", 1000);
    // Played from top to bottom, so the order matters: the cancel frees the builder for the fish
    // tank, and leaves the home without a running upgrade for the instant request after it. The
    // name is a const char*, hence the std::string in the comparison below, which compares text
    // and not pointers.
    const struct {
        const char* name;
        Json fields;
    } requests[] = {
        {"equipment_upgrade", {{"currency", "gold"}}},
        {"building_collect_2", About("home")},
        {"building_collect_2", About("sawmill")},
        {"building_upgrade_2", About("home")},
        {"building_upgrade_cancel_2", About("home")},
        {"building_upgrade_2", About("fish_tank")},
        {"building_upgrade_confirm_2", About("fish_tank")},
        {"building_upgrade_instant_2", Instant("home", 3600, 20)},
        {"order_collect", {}},
        {"fish_tank_sell", Sale(firstFish, 3)},
    };
    // Exactly the three fish that the last request sells, so a sale made twice would find none.
    Fill(firstFish, 3);
    for (const auto& request : requests) {
        SCOPED_TRACE(request.name);
        // Confirmed late, as a request may be.
        if (request.name == std::string("building_upgrade_confirm_2")) now += 3630;
        const Json answered = Ask(request.name, request.fields);
        // auto makes this a copy, so it keeps the balances from before the repeat.
        const auto owned = Me().owned;
        // Half a minute passes, so a reply worked out anew would differ wherever it holds a
        // countdown. Equality shows that the first reply is sent again.
        now += 30;
        Reconnect();
        EXPECT_EQ(Send(request.name, request.fields), answered);
        EXPECT_EQ(Me().owned, owned);
    }
}

/// What the client sends on the new connection before its reload is answered goes ahead of its
/// repeats, so a collect whose reply was lost may come back after other requests.
TEST_F(VeteranTown, AnswersACollectRepeatedAfterOtherRequestsFromTheTownAsItStands) {
    const struct {
        const char* building;
        const char* currency;
    } collects[] = {{"home", "bucks"}, {"sawmill", "wood"}};
    for (const auto& [building, currency] : collects) {
        SCOPED_TRACE(building);
        const Json collected = Ask("building_collect_2", About(building));
        now += 30;
        Reconnect();
        // A balance set after the first collect exposes a second payment, and shows that the
        // repeated reply reports what is owned now.
        Own(currency, 100);
        // Unlike any request before, so no repeat.
        Ask("location_list", {{"asked", building}});
        const Json repeated = Send("building_collect_2", About(building));
        ASSERT_EQ(repeated["response"], "building_collect_2") << repeated;
        EXPECT_EQ(repeated["collected"], collected["collected"]) << "the amount the tap gave";
        EXPECT_EQ(repeated[currency], 100) << "paid once";
        // The countdown still ends at the same moment, seen 30 seconds later.
        EXPECT_EQ(repeated["next_collect"], collected["next_collect"].get<int>() - 30);
        EXPECT_EQ(Count(currency), 100);
        // The lost reply is made good a single time. Sent once more, the request counts as a new
        // collect, which is too early.
        EXPECT_EQ(Refused("building_collect_2", About(building)), "not_ready") << "repeated once";
    }
}

}  // namespace
}  // namespace brinvale::devserver
