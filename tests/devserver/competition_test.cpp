/*
 * Plays the daily competition by moving the clock: the player lands the day's three fish, is
 * ranked among 29 rivals, and after midnight reads the result and claims the prize. The fixture
 * adds shortcuts for the standings, the player's row and the change of day. The competition's
 * position in user_data shows the state: 0 when there is nothing to report, -1 while a result
 * waits, otherwise the present place.
 */
#include "meta_fixture.h"

#include <cmath>

namespace brinvale::devserver {
namespace {

struct Contest : NewPlayer {
    Json Standings() { return Ask("competition_rankings"); }
    Json SelfRow(const Json& rankings) {
        for (const Json& row : rankings) {
            if (row["self"] == true) return row;
        }
        ADD_FAILURE() << "no row of the player's own";
        return {};
    }
    int Position() { return Ask("user_data")["competition_position"]; }
    /// The start of the next day, and its first request.
    void NextDay() {
        // Moves to the coming midnight: from noon that is half a day, and from midnight itself a
        // whole one.
        now += day - now % day;
        Ask("location_list");
    }
    /// The final score of the rival in place k, when each of the three fish allows 10 stars.
    static int RivalFinal(int k) {
        // The first rival, k = 0, ends with 28.5 rounded down to 28, and the last, k = 28, with 2.
        return static_cast<int>(std::floor(30 * (0.95 - 0.9 * k / 29)));
    }
};

TEST_F(Contest, DrawsThreeFishAndRanksThePlayerAmongTheRivals) {
    const Json standings = Standings();
    EXPECT_EQ(standings["time_left"], day / 2);
    ASSERT_EQ(standings["fishes"].size(), 3u);
    EXPECT_EQ(standings["your_score"], Json({0, 0, 0}));
    const Place& belize = server.Tables().places.front();
    // Each fish comes from its own band of ranks: 1 to 3, 4 to 6 and 7 to 9.
    for (int band = 0; band < 3; ++band) {
        const Species* fish = Named(belize.fish, standings["fishes"][band].get<std::string>());
        ASSERT_TRUE(fish);
        EXPECT_GE(fish->rank, 3 * band + 1);
        EXPECT_LE(fish->rank, 3 * band + 3);
    }
    ASSERT_EQ(standings["rankings"].size(), 30u);
    EXPECT_EQ(SelfRow(standings["rankings"])["pos"], -1);
    EXPECT_EQ(Position(), 0);

    const std::string first = standings["fishes"][0];
    Land(*this, first, 7);
    Land(*this, first, 5);
    const Json scored = Standings();
    EXPECT_EQ(scored["your_score"], Json({7, 0, 0})) << "the day's best";
    EXPECT_EQ(scored["fishes"], standings["fishes"]) << "drawn once a day";
    const Json self = SelfRow(scored["rankings"]);
    EXPECT_EQ(self["score"], 7);
    EXPECT_GT(self["pos"], 0);
    EXPECT_EQ(Position(), self["pos"]);

    int place = 0, previous = 1000;
    bool afterSelf = false;
    for (const Json& row : scored["rankings"]) {
        const int score = row["score"];
        EXPECT_LE(score, previous);
        previous = score;
        // Places are counted over the rows that have a score; a row without one shows -1.
        EXPECT_EQ(row["pos"], score > 0 ? ++place : -1);
        if (afterSelf) {
            EXPECT_LT(score, 7) << "a tie goes to whoever reached it first";
        }
        // Set after the check, so the player's own row is not compared with itself.
        afterSelf = afterSelf || row["self"] == true;
    }
}

TEST_F(Contest, EndsAtMidnightAndPaysThePlaceOnce) {
    const Json fishes = Standings()["fishes"];
    // Ten stars for each fish make 30, above the best rival's 28.
    for (const Json& fish : fishes) Land(*this, fish, 10);
    EXPECT_EQ(Position(), 1);

    NextDay();
    EXPECT_EQ(Position(), -1);
    EXPECT_EQ(Standings()["your_score"], Json({0, 0, 0})) << "the next day's runs meanwhile";
    const Json result = Ask("competition_result");
    EXPECT_EQ(result["your_result"], 1);
    EXPECT_EQ(result["your_reward"], Json::parse(R"({"currency": {"amount": 50, "type": "gold"},
        "boosters": {"booster_name": "booster_weight", "durability": 5}})"));
    EXPECT_EQ(result["fishes"], fishes);
    EXPECT_EQ(result["your_score"], Json({10, 10, 10}));
    // The player holds row 0, so rival k stands in row k + 1.
    for (int k = 0; k < 29; ++k) EXPECT_EQ(result["rankings"][k + 1]["score"], RivalFinal(k));
    EXPECT_EQ(AskAgainLater(*this, "competition_result"), result);
    EXPECT_EQ(Position(), -1) << "a prize is settled by its claim";

    // The counts are taken before the claim, since the replies give new totals and not the amounts
    // added.
    const int gold = Count("gold"), boosters = Count("booster_weight");
    const Json claimed = Ask("competition_reward_collect");
    EXPECT_EQ(claimed["your_reward"], result["your_reward"]);
    EXPECT_EQ(claimed["gold"], gold + 50);
    EXPECT_EQ(claimed["boosters"][0],
              Json({{"booster_name", "booster_weight"}, {"amount", boosters + 5}}));
    EXPECT_EQ(AskAgainLater(*this, "competition_reward_collect")["gold"], gold + 50) << "paid once";
    EXPECT_EQ(Position(), 0);
    EXPECT_EQ(Ask("profile_get")["competitions_won"], 1);
}

TEST_F(Contest, SettlesAPlaceWithoutAPrizeByItsResult) {
    // One star is less than the last rival's 2, which puts the player in place 30.
    Land(*this, Standings()["fishes"][0], 1);
    NextDay();
    const Json result = Ask("competition_result");
    EXPECT_EQ(result["your_result"], 30);
    EXPECT_EQ(result["your_reward"]["currency"]["amount"], 0);
    EXPECT_EQ(result["your_reward"]["boosters"]["durability"], 0);
    // With no prize to claim, reading the result is enough to settle it.
    EXPECT_EQ(Position(), 0);
    EXPECT_EQ(AskAgainLater(*this, "competition_result"), result);
    EXPECT_EQ(Ask("profile_get")["competitions_won"], 0);

    // The places sit at the borders where the prize changes, such as 3 and 4, or 20 and 21.
    const struct {
        int place;
        const char* currency;
        int amount;
    } prizes[] = {{1, "gold", 50},    {3, "gold", 20},    {4, "crystals", 80}, {10, "crystals", 40},
                  {11, "bucks", 400}, {20, "bucks", 400}, {21, "", 0}};
    for (const auto& prize : prizes) {
        const Json& row = result["rankings"][prize.place - 1];
        EXPECT_EQ(row["pos"], prize.place);
        EXPECT_EQ(row["rewards"]["currency"],
                  Json({{"amount", prize.amount}, {"type", prize.currency}}));
    }

    // Nothing was landed on the day that ends here, so no result waits.
    NextDay();
    EXPECT_EQ(Position(), 0) << "no score, no result";
}

}  // namespace
}  // namespace brinvale::devserver
