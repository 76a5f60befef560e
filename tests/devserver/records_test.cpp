/*
 * Checks the star ranking, the per-fish records and the country shown beside an angler. Tests put
 * the player into a known state by editing the store or landing fish, then ask the server for the
 * lists and look at the row marked self. Nothing is cached in the tests, so a list has to be asked
 * for again after a change.
 */
#include "meta_fixture.h"

#include <cmath>

namespace brinvale::devserver {
namespace {

// Falls off with the square of the rank, from 6020 stars at k = 0 to 22 at k = 59: 6000 / 3600
// rounds to 2, plus 20. Being strictly above zero, it keeps a new player last.
int RivalStars(int k) {
    return static_cast<int>(std::lround(6000 * std::pow((60.0 - k) / 60, 2))) + 20;
}

TEST_F(NewPlayer, RanksRivalsAndThePlayerByStars) {
    Json rankings = Post("/rankings");
    ASSERT_TRUE(rankings.is_array()) << "a bare list over form posts";
    ASSERT_EQ(rankings.size(), 61u);
    for (int k = 0; k < 60; ++k) {
        EXPECT_EQ(rankings[k]["pos"], k + 1);
        EXPECT_EQ(rankings[k]["stars"], RivalStars(k));
        EXPECT_EQ(rankings[k]["self"], false);
    }
    EXPECT_EQ(rankings[60],
              Json({{"pos", -1}, {"username", Me().username}, {"stars", 0}, {"self", true}}));

    const Json rival = Ask("profile_get", {{"username", rankings[3]["username"]}});
    EXPECT_EQ(rival["total_stars"], RivalStars(3));
    EXPECT_EQ(rival["is_self"], false);
    EXPECT_EQ(Ask("profile_get", {{"username", "NoOneAtAll"}})["total_stars"], 0)
        << "neither player nor rival";

    // RivalStars(10) is 4187, so the player ties with the rival at index 10. The tie goes to the
    // rival, which puts the player at index 11, position 12.
    Own("stars", RivalStars(10));
    rankings = Ask("rankings")["rankings"];
    EXPECT_EQ(rankings.size(), 61u);
    EXPECT_EQ(rankings[11]["self"], true) << "after the rival of as many stars";
    EXPECT_EQ(rankings[11]["pos"], 12);
}

TEST_F(NewPlayer, KeepsWorldRecordsThatLevelEightCanTake) {
    const Json fish = {{"fish_name", damselfish}};
    Json info = Ask("fish_info", fish);
    EXPECT_EQ(info["location"], "belize");
    EXPECT_EQ(info["times_caught"], 0);
    Json rankings = Ask("fish_rankings", fish)["rankings"];
    ASSERT_EQ(rankings.size(), 13u);
    EXPECT_EQ(rankings[0]["stars"], 75);
    EXPECT_EQ(rankings[11]["stars"], 20);
    EXPECT_EQ(rankings[12]["self"], true);
    EXPECT_EQ(rankings[12]["pos"], -1);
    EXPECT_EQ(info["world_record"], rankings[0]["weight"]);
    EXPECT_EQ(info["world_record_username"], rankings[0]["username"]);

    // 80 stars beat the 75 at the top of the list. The later, smaller catch counts towards
    // times_caught but must not lower either record.
    Land(*this, damselfish, 80, 0.29);
    Land(*this, damselfish, 12, 0.06);
    info = Ask("fish_info", fish);
    EXPECT_EQ(info["times_caught"], 2);
    EXPECT_EQ(info["stars_record"], 80);
    EXPECT_DOUBLE_EQ(info["weight_record"], 0.29);
    EXPECT_EQ(info["world_record_username"], Me().username);
    rankings = Ask("fish_rankings", fish)["rankings"];
    EXPECT_EQ(rankings.size(), 13u) << "each angler's best once";
    EXPECT_EQ(rankings[0]["self"], true);
    EXPECT_EQ(rankings[0]["pos"], 1);
    EXPECT_EQ(Refused("fish_info", {{"fish_name", "no_such_fish"}}), "unknown_fish");
}

TEST_F(NewPlayer, ShowsEachAnglersOwnCountryInEveryRow) {
    store.Edit(id, [](Player& player) { player.country = "se"; });
    const Json fish = {{"fish_name", damselfish}};
    // With no row of the player's own this gives a null value, whose country is null too, so the
    // comparison fails instead of throwing.
    const auto selfRow = [](const Json& rows) {
        for (const Json& row : rows) {
            if (row["self"] == true) return row;
        }
        return Json();
    };
    EXPECT_EQ(Ask("profile_get")["country"], "se");
    EXPECT_EQ(selfRow(Ask("competition_rankings")["rankings"])["country"], "se");
    EXPECT_EQ(selfRow(Ask("fish_rankings", fish)["rankings"])["country"], "se") << "unlisted";
    Land(*this, damselfish, 80, 0.29);
    EXPECT_EQ(selfRow(Ask("fish_rankings", fish)["rankings"])["country"], "se") << "listed";

    // Another player's record, beside the player's.
    const PlayerId other = std::stoll(Ask("user_register")["user_id"].get<std::string>());
    // Written straight into the store, since the fixture plays for one player only. 90 stars put
    // this angler above the player's 80.
    store.Edit(other, [](Player& player) {
        player.country = "no";
        player.fish[damselfish] = {.catches = 1, .stars = 90};
        player.meta.heaviest[damselfish] = 0.3;
    });
    const Json rankings = Ask("fish_rankings", fish)["rankings"];
    EXPECT_EQ(rankings[0]["username"], store.Load(other).username);
    EXPECT_EQ(rankings[0]["country"], "no");
    EXPECT_EQ(rankings[1]["country"], "se");
}

}  // namespace
}  // namespace brinvale::devserver
