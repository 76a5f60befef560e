/*
 * Plays fishing requests against a development server, first one rule at a time and then over
 * whole sessions. The tests rig the dice and set what the player owns, then cast, report the fight
 * and read the replies, where a later reply often has to reflect what an earlier request changed.
 * The clock is the number now, which Beginner advances by hand, so half an hour of play passes
 * without waiting. Its Attempt buys bait, casts, lands and sells in turn, and the pacing tests
 * measure the minutes that add up.
 */
#include "server_fixture.h"

#include <fmt/format.h>

#include <cmath>

namespace brinvale::devserver {
namespace {

TEST_F(NewPlayer, CatchesOnlyWhatACastHooked) {
    const Json landed = {{"fish_caught", "1"}};
    EXPECT_EQ(Refused("fish_catch", landed), "no_cast");

    dice.Rig(Draw::Bite, 0);
    EXPECT_EQ(Cast()["bite"], false);
    // A cast without a bite still counts as a cast, so the refusal changes from no_cast to
    // no_fish_hooked.
    EXPECT_EQ(Refused("fish_catch", landed), "no_fish_hooked");

    Cast();
    // A lost fight earns nothing and uses up the cast, so a landed fish reported after it finds no
    // cast again.
    EXPECT_EQ(Catch(false)["stats"]["stars"], 0);
    EXPECT_EQ(Refused("fish_catch", landed), "no_cast");

    Cast();
    const Json reply = Catch();
    EXPECT_GT(reply["stats"]["stars"], 0);
    EXPECT_EQ(Catch(), reply) << "a repeated report is answered alike";
    EXPECT_EQ(store.Load(1).fishCaught, 1);
}

TEST_F(NewPlayer, GainsStarsOnlyBeyondTheRecord) {
    const auto land = [&](double size) {
        dice.Rig(Draw::Species, 0);
        dice.Rig(Draw::Size, size);
        Cast();
        return Catch();
    };
    // The location's stars run 10, 10, 20: the first catch sets the record, the smaller one leaves
    // it, and the last beats it because the level has risen, although its size draw is that of the
    // first.
    EXPECT_EQ(land(1)["stats"]["stars"], 10);
    Json smaller = land(0);
    EXPECT_EQ(smaller["fish"]["stars_last_record"], 10);
    EXPECT_EQ(smaller["stats"]["stars"], 10);
    EXPECT_EQ(land(1)["location"]["stars"], 20) << "two catches raise the level";
}

TEST_F(NewPlayer, FightsHarderWithRarerFishButLandsTheFirstEasily) {
    const auto hook = [&](double species) {
        dice.Rig(Draw::Legendary, 0);
        dice.Rig(Draw::Species, species);
        dice.Rig(Draw::Size, 0.5);
        return Cast();
    };
    // This has to be the player's first cast: the same species draw gives only a common fish's
    // stars here, but more than that in the third cast.
    const Json first = hook(0.999);
    Catch();
    const Json common = hook(0);
    Catch();
    EXPECT_EQ(first["fish"]["stars"], common["fish"]["stars"]) << "the first fights as the least";
    EXPECT_EQ(first["speed"], common["speed"]);

    const Json rare = hook(0.999);
    EXPECT_GT(rare["fish"]["stars"], common["fish"]["stars"]);
    EXPECT_LT(rare["speed"], common["speed"]) << "it tires more slowly";
    const int power = Ask("location_select", {{"location", "belize"}})["equipment"]["max_power"];
    EXPECT_LT(rare["fish"]["stars"], power + 10) << "ten more could not be held";
}

TEST_F(NewPlayer, WeighsFishOfTheSameStarsApartWithinTheirStar) {
    const Species& damselfish = server.Tables().places.front().fish.front();
    const auto land = [&](double weight) {
        dice.Rig(Draw::Species, 0);
        dice.Rig(Draw::Size, 1);
        dice.Rig(Draw::Weight, weight);
        Cast();
        return Catch()["fish"];
    };
    const Json heavy = land(0);
    const Json light = land(0.9);
    ASSERT_EQ(heavy["stars"], light["stars"]);
    const double stars = heavy["stars"];
    const auto weighs = [&](double share) {
        // Stars count as hundredths of the span between the two weights. A fish of 10 stars thus
        // weighs at most minKg plus 10% of the span and, by the last check, more than minKg plus
        // 9%.
        return std::lerp(damselfish.minKg, damselfish.maxKg, share / 100);
    };
    EXPECT_NEAR(heavy["weight"], weighs(stars), 1e-5);
    EXPECT_LT(light["weight"], heavy["weight"]);
    EXPECT_GT(light["weight"], weighs(stars - 1));
}

TEST_F(NewPlayer, SpendsBaitAndBoostersOnlyOnACastThatIsMade) {
    Own(belizeBait, 1);
    Own("booster_speed", 2);
    // Named twice, the booster is still spent once: of two owned, one is left.
    Json cast = Cast("booster_speed,booster_speed");
    EXPECT_EQ(cast["bait_left"], 0);
    EXPECT_EQ(cast["boosters"]["booster_speed"], 1);
    EXPECT_GT(cast["speed"], 1);
    EXPECT_EQ(Refused("fish_cast", {{"big_fish_bonus", "0"}, {"boosters", "booster_speed"}}),
              "no_bait");
    EXPECT_EQ(Refused("bait_select", {{"bait_name", "gold"}}), "no_bait");
}

TEST_F(NewPlayer, IsGivenBaitOnlyWhenUnableToBuyAny) {
    Own(belizeBait, 0);
    EXPECT_TRUE(Ask("bait_list")["baits"].empty());
    // With 99 bucks the list itself hands out ten baits. It is asked twice to show that the second
    // request adds no more.
    Own("bucks", 99);
    Ask("bait_list");
    EXPECT_EQ(Ask("bait_list")["baits"][0]["amount"], 10);
}

TEST_F(NewPlayer, OpensALocationWithStars) {
    const Json lake = {{"location", "lake_george"}};
    const int needed = Ask("location_list")["locations"][1]["unlock_requirement"];
    Own("stars", needed - 1);
    EXPECT_EQ(Refused("location_select", lake), "location_locked");

    Own("stars", needed);
    const Json welcome = Ask("location_select", lake)["selected_bait"];
    EXPECT_EQ(welcome["bait_name"], "bait_location_lake_george");
    EXPECT_EQ(Refused("bait_select", {{"bait_name", belizeBait}}), "no_bait");
    Ask("location_select", {{"location", "belize"}});
    EXPECT_EQ(Ask("location_select", lake)["selected_bait"], welcome) << "welcomed only once";
}

TEST_F(NewPlayer, ResearchesAFishForCrystals) {
    const Json tarpon = {{"fish_name", "megalops_atlanticus"}};
    // The first step costs 10, and the 5 crystals left do not cover the next.
    Own("crystals", 15);
    Json researched = Ask("fish_lab_research", tarpon);
    EXPECT_EQ(researched["crystals"], 5);
    EXPECT_EQ(Ask("fish_lab_list")["belize"][8]["current_level"]["level"], 2);
    EXPECT_EQ(Refused("fish_lab_research", tarpon), "not_enough_crystals");
}

TEST_F(Veteran, GetsCastsThatPlayWellAndMeetsEveryFishEverywhere) {
    // value() returns a copy that lives as long as the loop; indexing the temporary reply would
    // leave the loop with a dangling reference.
    for (Json place : Ask("location_list").value("locations", Json())) {
        Json arrival = Ask("location_select", {{"location", place["location"]}});
        Own(arrival["selected_bait"]["bait_name"], 1000);
        std::set<std::string> met;
        // Ten different names are wanted in each location. Casts without a bite and fish met
        // before only cost bait, which the thousand given above has to cover.
        while (met.size() < 10) {
            Json cast = Cast();
            ASSERT_GE(cast["delay"], 3);
            if (!cast["bite"]) continue;
            ASSERT_THAT(cast["speed"], testing::AllOf(testing::Gt(0.4), testing::Le(1)));
            ASSERT_THAT(cast["fish"]["hp"], testing::AllOf(testing::Ge(100), testing::Le(200)));
            ASSERT_LT(cast["fish"]["stars"], arrival["equipment"]["max_power"].get<int>() + 10);
            met.insert(Catch()["fish"]["name"].get<std::string>());
        }
    }
    EXPECT_GE(Count("pearls"), 25);
    EXPECT_EQ(Ask("profile_get")["species_caught"], 50);
}

/// Fishes with plain bait, loses every sixth fight and sells the tank when it is full. Spends no
/// gold and never finds the deals. An attempt takes as long as it takes the beginner of the pacing
/// journeys, who plays the client.
struct Beginner : Playground {
    explicit Beginner(uint64_t seed) : Playground("new", seed) {}

    double Minutes() const { return (now - mondayNoon) / 60.0; }

    /// The fish landed, or null.
    Json Attempt() {
        // baitLeft is -1 until the first cast has replied, so a new player casts at once. At 0 the
        // list is asked before buying, because asking may itself grant bait to a player who cannot
        // pay.
        if (baitLeft == 0) {
            if (Ask("bait_list")["baits"].empty()) {
                Ask("shop_buy_bait", {{"bait_name", belizeBait}, {"currency", "bucks"}});
            }
            Ask("bait_select", {{"bait_name", belizeBait}});
            now += 20;
        }
        Json cast = Cast();
        baitLeft = cast["bait_left"];
        now += cast["bite"] ? 23 : 8;
        if (!cast["bite"]) return Json();
        // Only bites count as fights, so numbers 1 to 5 are won and number 6 is lost. A lost fight
        // yields no fish object, which is why the next line tests for one before it reads the
        // fields.
        Json fish = Catch(++fights % 6 != 0)["fish"];
        if (fish.is_object() && fish["in_tank"] == false && fish["is_legendary"] == false)
            SellTank();
        return fish;
    }

    void SellTank() {
        Json fishes = Ask("fish_tank")["fishes"];
        // Without this field the sale request does not name its own price.
        for (Json& fish : fishes) fish.erase("bucks_reward");
        Ask("fish_tank_sell", {{"fishes", fishes}});
        now += 20;
    }

    int baitLeft = -1;
    int fights = 0;
};

TEST(Pacing, ANewPlayerLandsTheFirstCastAndSoonOpensTheSecondLocation) {
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        Beginner player(seed);
        EXPECT_FALSE(player.Attempt().is_null());
        // The limit of 30 lies above the 25 allowed below, so a slow seed ends the loop and fails
        // the check instead of running on.
        while (player.Minutes() < 30 && !player.Ask("location_list")["locations"][1]["unlocked"]) {
            player.Attempt();
        }
        EXPECT_THAT(player.Minutes(), testing::AllOf(testing::Gt(15), testing::Le(25)));
        RecordProperty(fmt::format("minutes_{}", seed), fmt::format("{:.1f}", player.Minutes()));
    }
}

TEST(Pacing, ANewPlayerNeverRunsDryAndEarnsTheLegendaryFish) {
    Beginner player(1);
    // A null fish is fine here: indexing it with a key turns it into an object holding null, which
    // differs from true, so the loop goes on after a cast without a bite too.
    for (Json fish; fish["is_legendary"] != true; fish = player.Attempt()) {
        ASSERT_LT(player.Minutes(), 150);
    }
    RecordProperty("minutes", fmt::format("{:.1f}", player.Minutes()));
    EXPECT_EQ(player.Count("pearls"), 1);
    for (const Json& fish : player.Ask("location_fish").value("fishes", Json())) {
        EXPECT_GE(fish["level"], 4) << "the client would still show the lock";
    }
    player.SellTank();
    EXPECT_GT(player.Ask("user_data")["stats"]["bucks"], 500) << "the fish pay for their bait";
}

}  // namespace
}  // namespace brinvale::devserver
