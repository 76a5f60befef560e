/*
 * Draws each player's competition for the day, works out the rivals' scores from the clock, and
 * shows and settles the results. TodaysCompetition is the gate: it moves a scored competition of
 * an earlier day to the ended list and draws a new one, so operations call it before they read
 * that list. Rivals' scores are not stored; Standings derives them from the stored starts and
 * spans for whatever second it is given. Ended competitions wait in order, and the oldest is shown
 * and settled first.
 */
#include "rules/operations/operations.h"

#include <cmath>
#include <numeric>

// The daily competition: three fish drawn at the player's first request of a day, and rivals who
// score along a line of their own through the day. Each player's competition is their own.
namespace brinvale::devserver {
namespace {

constexpr int competitionRivals = 29;
constexpr int64_t hour = 60 * 60;
/// How often the server looks whether a rival has overtaken a player, or the other way round.
constexpr int64_t overtakingChecks = 60;

// One row of the rankings. Standings builds these afresh at each call, so nothing here is saved.
struct Standing {
    std::string username;
    std::string country;
    std::string avatar;
    int score = 0;
    /// Seconds into the day at which the score was reached: the earlier wins a tie.
    double reachedAt = 0;
    bool self = false;
    /// -1 without a score.
    int pos = -1;
};

int TotalScore(const Competition& competition) {
    return std::accumulate(competition.score.begin(), competition.score.end(), 0);
}

// Draws one ordinary species from each band of ranks at the place where the player is now, so
// moving later in the day does not change the fish.
Competition DrawCompetition(Turn& turn, int64_t day) {
    Competition competition{.day = day};
    const Place& here = turn.Here();
    for (const auto& [lowest, highest] : {std::pair{1, 3}, {4, 6}, {7, 9}}) {
        std::vector<const Species*> band;
        for (const Species& species : here.fish) {
            if (!species.legendary && species.rank >= lowest && species.rank <= highest) {
                band.push_back(&species);
            }
        }
        // A place without a species in a band gives a competition with fewer fish. The lists of
        // fish and scores still match entry by entry.
        if (band.empty()) continue;
        // With 3 species and a fraction of 0.7 the product is 2.1, so the third is picked. The min
        // on the next line keeps a fraction of 1 inside the list.
        const auto pick = static_cast<size_t>(turn.dice.Fraction(Draw::Competition) * band.size());
        const Species& species = *band[std::min(pick, band.size() - 1)];
        competition.fish.push_back(species.name);
        competition.score.push_back(0);
        // The ceiling uses the player's level with the species at the time of the draw, so levels
        // gained later do not raise the rivals' scores.
        competition.potential += turn.tables.levels.at(turn.LevelOf(species) - 1).maxStars;
    }
    for (int rival = 0; rival < competitionRivals; ++rival) {
        // Starts fall in the first 16 hours and spans last 2 to 8 hours, so each rival has its
        // final score by the end of the day.
        const double start = turn.dice.Fraction(Draw::Competition) * 16 * hour;
        const double span = (2 + turn.dice.Fraction(Draw::Competition) * 6) * hour;
        competition.rivalStarts.push_back(std::llround(start));
        competition.rivalSpans.push_back(std::llround(span));
    }
    return competition;
}

// Spreads the final scores evenly downwards. With a potential of 12, rival 0 ends at floor(11.4) =
// 11 and rival 28 at floor(0.97) = 0.
int RivalFinal(const Competition& competition, int rival) {
    return static_cast<int>(
        std::floor(competition.potential * (0.95 - 0.9 * rival / competitionRivals)));
}

/// Everyone's places at so many seconds into the competition's day.
std::vector<Standing> Standings(const Turn& turn, const Competition& competition, int64_t second) {
    std::vector<Standing> rows;
    const size_t rivals =
        std::min<size_t>(competition.rivalStarts.size(), turn.tables.rivals.size());
    for (size_t k = 0; k < rivals; ++k) {
        const Rival& rival = turn.tables.rivals[k];
        const int final = std::max(0, RivalFinal(competition, static_cast<int>(k)));
        const double start = competition.rivalStarts[k];
        const double span = competition.rivalSpans[k];
        const double share = std::clamp((second - start) / span, 0.0, 1.0);
        // The tiny addition keeps a product that rounding left just below a whole number from
        // losing a star.
        const int score = static_cast<int>(std::floor(final * share + 1e-9));
        // The moment the line passed the present score, not the present second. With a final score
        // of 10, start 3600 and span 7200, second 6000 gives a score of 3, reached at 5760. A
        // final score of 0 would divide by zero.
        const double reached = final > 0 ? start + span * score / final : 0;
        rows.push_back({rival.name, rival.country, std::to_string(rival.avatar), score, reached});
    }
    // The player is added last and the sort is stable, so a rival with the same score and time
    // stays ahead.
    rows.push_back({turn.player.username, turn.player.country, std::to_string(turn.player.avatar),
                    TotalScore(competition), static_cast<double>(competition.scoredAt), true});
    std::ranges::stable_sort(rows, [](const Standing& a, const Standing& b) {
        if (a.score != b.score) return a.score > b.score;
        return a.reachedAt < b.reachedAt;
    });
    int place = 0;
    // Rows without a score sort to the end, so the places run 1, 2, 3 without gaps before the
    // first -1.
    for (Standing& row : rows) row.pos = row.score > 0 ? ++place : -1;
    return rows;
}

// Gives 0, not -1, for a player without a score.
int PlaceOf(const std::vector<Standing>& rows) {
    for (const Standing& row : rows) {
        if (row.self) return std::max(0, row.pos);
    }
    return 0;
}

// The first row whose range holds the place wins. A place outside the table's ranges has an empty
// reward, which CompetitionResult takes as nothing to claim.
std::vector<Goods> RewardOfPlace(const Turn& turn, int place) {
    for (const PlaceReward& reward : turn.tables.placeRewards) {
        if (place >= reward.firstPlace && place <= reward.lastPlace) return reward.goods;
    }
    return {};
}

/// One currency and one booster, either of them nothing.
Json ShowReward(const std::vector<Goods>& goods) {
    // Both parts are present even when nothing is won. If the goods hold two of one sort, the
    // later one shows.
    Json reward = {{"currency", {{"amount", 0}, {"type", ""}}},
                   {"boosters", {{"booster_name", ""}, {"durability", 0}}}};
    for (const Goods& entry : goods) {
        if (entry.name.starts_with("booster_")) {
            reward["boosters"] = {{"booster_name", entry.name}, {"durability", entry.amount}};
        } else {
            reward["currency"] = {{"amount", entry.amount}, {"type", entry.name}};
        }
    }
    return reward;
}

/// The fields that the rankings and the result share.
Json ShowStandings(const Turn& turn, const Competition& competition, int64_t second) {
    Json rankings = Json::array();
    for (const Standing& row : Standings(turn, competition, second)) {
        rankings.push_back({{"pos", row.pos},
                            {"username", row.username},
                            {"country", row.country},
                            {"avatar", row.avatar},
                            {"score", row.score},
                            {"rewards", ShowReward(RewardOfPlace(turn, row.pos))},
                            {"self", row.self}});
    }
    return {
        {"fishes", competition.fish}, {"your_score", competition.score}, {"rankings", rankings}};
}

int FinalPlace(const Turn& turn, const Competition& competition) {
    return PlaceOf(Standings(turn, competition, secondsPerDay));
}

Json ShowResult(const Turn& turn, const Competition& competition) {
    Json result = ShowStandings(turn, competition, secondsPerDay);
    // A day below 0 is the default competition, when none has been settled yet: its place is 0.
    const int place = competition.day < 0 ? 0 : FinalPlace(turn, competition);
    result["your_result"] = place;
    result["your_reward"] = ShowReward(RewardOfPlace(turn, place));
    return result;
}

}  // namespace

// The reference points into the player's own state, and the next change of day overwrites what it
// refers to. A competition without a score is dropped and not put on the ended list.
Competition& TodaysCompetition(Turn& turn) {
    MetaState& meta = turn.player.meta;
    const int64_t today = turn.now / secondsPerDay;
    if (meta.competition.day != today) {
        if (meta.competition.day >= 0 && TotalScore(meta.competition) > 0) {
            meta.ended.push_back(meta.competition);
        }
        meta.competition = DrawCompetition(turn, today);
    }
    return meta.competition;
}

int CompetitionPosition(Turn& turn) {
    const Competition& today = TodaysCompetition(turn);
    // -1 says that a finished competition still waits to be seen or claimed, and it goes before
    // today's place.
    if (!turn.player.meta.ended.empty()) return -1;
    return PlaceOf(Standings(turn, today, turn.now % secondsPerDay));
}

std::optional<int> CompetitionPositionChange(Turn& turn) {
    const int position = CompetitionPosition(turn);
    // Stores the new place and compares the old one in a single step, so asking also marks the
    // place as told. A second call at the same standing gives nothing.
    if (std::exchange(turn.player.meta.competition.told, position) == position) return std::nullopt;
    return position;
}

void TellCompetitionPosition(PlayerId player, std::optional<int> position, Pushes& pushes) {
    if (position) pushes.Push(player, "competition_update", {{"competition_position", *position}});
}

void StepCompetitions(Tick& tick) {
    // Runs once in each whole minute crossed: from 119 to 120 it does, from 121 to 179 it does
    // not.
    if (tick.since / overtakingChecks == tick.now / overtakingChecks) return;
    const Request asked = Request::FromMessage(R"({"request": "competition_step"})");
    // The turn works on this loop's copy, so the save at the end is what keeps the new place, and
    // any competition drawn or ended on the way.
    for (Player player : tick.store.Everyone()) {
        Turn turn{asked, player, tick.tables, tick.store, tick.dice, tick.now, {}};
        TellCompetitionPosition(player.id, CompetitionPositionChange(turn), tick.pushes);
        tick.store.Save(player);
    }
}

void CountCompetitionCatch(Turn& turn, const Species& species, int stars) {
    Competition& competition = TodaysCompetition(turn);
    for (size_t fish = 0; fish < competition.fish.size(); ++fish) {
        // Only a better catch counts, and only then does the time of the score move. Repeating 3
        // stars does not cost the player a tie.
        if (competition.fish[fish] != species.name || competition.score[fish] >= stars) continue;
        competition.score[fish] = stars;
        competition.scoredAt = turn.now % secondsPerDay;
    }
}

Json CompetitionRankings(Turn& turn) {
    const Competition& competition = TodaysCompetition(turn);
    Json reply = ShowStandings(turn, competition, turn.now % secondsPerDay);
    // Runs from a whole day at midnight UTC down to 1, never 0.
    reply["time_left"] = secondsPerDay - turn.now % secondsPerDay;
    // The client takes its place from the rankings too.
    CompetitionPositionChange(turn);
    return reply;
}

// Shows the oldest ended competition. One without a reward is settled by being shown; one with a
// reward shows again until it is collected. When none waits, the last settled one is shown once
// more.
Json CompetitionResult(Turn& turn) {
    TodaysCompetition(turn);
    MetaState& meta = turn.player.meta;
    if (meta.ended.empty()) return ShowResult(turn, meta.settled);

    // A copy, since the erase below removes the element it comes from.
    const Competition ended = meta.ended.front();
    const Json result = ShowResult(turn, ended);
    // A place with a reward is settled by its claim.
    if (RewardOfPlace(turn, FinalPlace(turn, ended)).empty()) {
        meta.settled = ended;
        meta.ended.erase(meta.ended.begin());
    }
    return result;
}

Json CompetitionRewardCollect(Turn& turn) {
    TodaysCompetition(turn);
    MetaState& meta = turn.player.meta;
    Competition shown = meta.settled;
    // Only a waiting competition pays. A repeated request finds it already in settled and shows
    // the same reward without giving it again, unless a further ended one waits, which is then
    // paid.
    if (!meta.ended.empty()) {
        shown = meta.ended.front();
        const int place = FinalPlace(turn, shown);
        turn.Give(RewardOfPlace(turn, place));
        if (place == 1) ++meta.competitionsWon;
        meta.settled = shown;
        meta.ended.erase(meta.ended.begin());
    }
    const int place = shown.day < 0 ? 0 : FinalPlace(turn, shown);
    Json boosters = Json::array();
    for (const char* name : {"booster_weight", "booster_bite", "booster_speed"}) {
        boosters.push_back({{"booster_name", name}, {"amount", turn.player.Count(name)}});
    }
    Json reply = turn.Counts({"crystals", "bucks", "gold"});
    reply["your_reward"] = ShowReward(RewardOfPlace(turn, place));
    reply["boosters"] = boosters;
    return reply;
}

}  // namespace brinvale::devserver
