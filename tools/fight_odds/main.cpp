// Plays fights by touch against every rank of fish, as a blind swinger and as a player who follows
// the pointer, and prints the share of fights that each wins.
#include <fmt/format.h>

#include <charconv>
#include <string_view>

#include "driver/angling.h"
#include "driver/journey.h"
#include "model/game_data.h"
#include "rules/game_server.h"
#include "support/reeling_player.h"

namespace brinvale {
namespace {

// By default each of the three kinds of player fights 20 times at each rank from 1 to 10.
struct Options {
    std::string starter = "new";
    int fights = 20;
    int firstRank = 1;
    int lastRank = 10;
    std::uint64_t seed = 1;
};

// Sums over one kind of player at one rank; the seconds include lost fights.
struct Tally {
    int won = 0;
    double seconds = 0;
};

/// The species draw that hooks the ordinary fish of this rank, with location bait.
double SpeciesDrawFor(const devserver::Place& place, int rank) {
    // The last fish in the list is the legend, which has a draw of its own.
    const auto ordinary = std::span(place.fish).first(place.fish.size() - 1);
    double total = 0;
    double before = 0;
    double own = 0;
    for (const devserver::Species& species : ordinary) {
        const double share = 1.0 / (species.rank + 3);
        if (species.rank < rank) before += share;
        if (species.rank == rank) own = share;
        total += share;
    }
    // Aims at the middle of the rank's own slice, away from its borders. With ordinary ranks 1, 2
    // and 3 the shares are 1/4, 1/5 and 1/6, in total 0.617. Rank 2 then covers 0.405 to 0.730,
    // and the result is 0.568.
    return (before + own / 2) / total;
}

/// Hooks a fish of the rank, fights it, and gets back to rest.
void Fight(Journey& journey, int rank, ReelingPlayer& player, Tally& tally) {
    const devserver::Place& place = journey.server.Tables().places.front();
    const bool legend = rank == static_cast<int>(place.fish.size());
    // The legendary draw is rigged for both outcomes, so an ordinary rank never meets the legend
    // by chance. The species draw matters only when it is not the legend.
    journey.dice.Rig(devserver::Draw::Legendary, legend ? 1 : 0);
    if (!legend) journey.dice.Rig(devserver::Draw::Species, SpeciesDrawFor(place, rank));
    HookAFish(journey);

    int frames = 0;
    // The condition does the playing: each check lets the player act once and counts as one frame,
    // from which the fight's length is worked out below.
    journey.WaitFor(
        "the end of the fight",
        [&] {
            player.Act();
            ++frames;
            return player.IsDone();
        },
        240);
    tally.seconds += frames * Journey::frameTime;
    // A win is a fish with no health left. A win and a loss end on different screens, and each
    // must be left before the journey can come to rest for the next fight.
    if (journey.Data().fishing.fishCastHP.Value <= 0) {
        ++tally.won;
        Proceed(journey);
    } else {
        journey.Tap("SimpleDialog/Yes");
    }
    WaitUntilAtRest(journey);
}

void Run(const Options& options) {
    // One journey serves every rank and player, so the fights follow each other in the same game
    // and the seed covers the whole run.
    Journey journey({.starter = options.starter,
                     .arrange =
                         [](devserver::Player& player) {
                             // Past the first fish, which is kept easy, and with bait to spare.
                             player.fishCaught = std::max(player.fishCaught, 5);
                             player.owned["bait_location_belize"] = 100000;
                         },
                     .seed = options.seed});
    // Set before Start, so that the game finds them from its first frame.
    journey.device.preferences.SetInt("NumberOfFishCaught", 3);
    journey.device.preferences.SetInt("explainerShowedFirstTime", 1);
    journey.device.preferences.SetInt("boosters_minitutorial_showned", 1);
    journey.Start();

    const devserver::Player angler = journey.Player();
    const devserver::Catalogue& tables = journey.server.Tables();
    // Rod levels count from 1 and the table from 0, so level 1 reads entry 0.
    fmt::print("{} player, rod power {}; a fight's share won and its mean length\n",
               options.starter, tables.rods.at(angler.rodLevel - 1).maxPower);
    fmt::print("{:>4}  {:<26} {:>14} {:>14} {:>14}\n", "rank", "fish", "blind swinger",
               "follows 0.25 s", "follows 0.7 s");
    for (int rank = options.firstRank; rank <= options.lastRank; ++rank) {
        Tally swinger;
        Tally follower;
        Tally slow;
        for (int fight = 0; fight < options.fights; ++fight) {
            // Each fight gets a new player object, so nothing carries over from the last one. The
            // three kinds take turns within a rank.
            ReelingPlayer swinging(journey.GetEngine());
            // From 44 % to 95 % of the track either way, a different reach each fight.
            swinging.SwingBlindly(0.44f + 0.51f * static_cast<float>(fight) /
                                              static_cast<float>(std::max(1, options.fights - 1)));
            Fight(journey, rank, swinging, swinger);
            ReelingPlayer following(journey.GetEngine(), 0.25f);
            Fight(journey, rank, following, follower);
            ReelingPlayer lagging(journey.GetEngine(), 0.7f);
            Fight(journey, rank, lagging, slow);
        }
        const auto share = [&](const Tally& tally) {
            // The mean covers won and lost fights alike: 7 wins and 150 seconds in 20 fights give
            // 35 % and 7.5 s.
            return fmt::format("{:3.0f} % {:4.1f} s", 100.0 * tally.won / options.fights,
                               tally.seconds / options.fights);
        };
        const devserver::Place& place = journey.server.Tables().places.front();
        fmt::print("{:>4}  {:<26} {:>14} {:>14} {:>14}\n", rank, place.fish.at(rank - 1).name,
                   share(swinger), share(follower), share(slow));
        // Shows each rank as soon as it is done, even when the output goes to a pipe or a file.
        std::fflush(stdout);
    }
}

int Number(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // The whole text must be a number that fits an int: "12x", an empty text and an overflow are
    // refused, while "-3" passes.
    if (error != std::errc() || end != text.end()) throw std::runtime_error("not a number");
    return value;
}

}  // namespace
}  // namespace brinvale

int main(int argc, char** argv) {
    using namespace brinvale;
    try {
        Options options;
        // Flags and values come in pairs. The loop stops short of a last flag that has no value,
        // which the check after it reports.
        for (int at = 1; at + 1 < argc; at += 2) {
            const std::string_view flag = argv[at];
            const std::string_view value = argv[at + 1];
            if (flag == "--starter") {
                options.starter = value;
            } else if (flag == "--fights") {
                options.fights = Number(value);
            } else if (flag == "--rank") {
                // Narrows the run to one row of the table.
                options.firstRank = options.lastRank = Number(value);
            } else if (flag == "--seed") {
                options.seed = static_cast<std::uint64_t>(Number(value));
            } else {
                throw std::runtime_error(fmt::format("unknown flag {}", flag));
            }
        }
        // argc counts the program's name too, so complete pairs leave it odd.
        if (argc % 2 == 0) throw std::runtime_error("a flag without its value");
        Run(options);
    } catch (const std::exception& error) {
        // Errors from the fights end here as well as bad flags, each after the usage text.
        fmt::print(stderr,
                   "brinvale-fight-odds [--starter new|veteran] [--fights N] [--rank R] "
                   "[--seed S]: {}\n",
                   error.what());
        return 1;
    }
    return 0;
}
