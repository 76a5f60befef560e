#include <gmock/gmock.h>

#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "driver/angling.h"
#include "driver/journey.h"
#include "driver/random_player.h"
#include "engine/core/engine.h"
#include "model/game_data.h"

namespace brinvale {
namespace {

/// The seeds that every run plays in full: 222, 235, 245, 354 and 30094 reach every place between
/// them, and the others once found a fault. Each is a test of its own, so that ctest plays them
/// side by side; they are listed longest first, the order in which ctest starts them, and a last
/// test checks, from the places that each seed's test records, that together they reach every place
/// (random_play_tests.cmake runs it after them).
///
/// BRINVALE_SEED plays another seed alone in their place, with no check of them all, and
/// BRINVALE_MINUTES sets how long, so that a sweep can try many:
///     BRINVALE_SEED=N build/test/bin/journeys_tests --gtest_filter='RandomPlay.*'
constexpr std::uint64_t keptSeeds[] = {44, 20, 66, 354, 222, 30094, 245, 133, 235};
constexpr double fullMinutes = 30;

/// The places that the kept seeds reach between them, each by what shows it: an object's name,
/// "scene:" and a scene's, or "asked:" and a request that reached the server.
constexpr std::pair<const char*, const char*> places[] = {
    {"duel entry", "DuelEntry"},
    {"matchmaking", "Matchmaking"},
    {"duel overlays", "DuelScores"},
    {"duel chat", "DuelChat"},
    {"duel end screen", "EndDuel"},
    {"duel premium reel", "asked:premium_spin_spin"},
    {"town", "scene:brinvale"},
    {"building options", "BuildingOptions"},
    {"building upgrade", "UpgradeWindow"},
    {"building information", "BuildingInfo"},
    {"building bubble", "asked:building_collect_2"},
    {"fog", "Explore"},
    {"fish tank", "FishTank"},
    {"gear", "Gear"},
    {"order board", "OrderBoard"},
    {"golden machine", "GoldenMachine"},
    {"competition", "DailyCompetition"},
    {"rankings", "Rankings"},
    {"settings", "Settings"},
    {"profile", "PlayerProfile"},
    {"language", "SelectLanguage"},
    {"account pop-up", "SecureAccount"},
    {"shop", "Shop"},
    {"gold store", "GoldStore"},
    {"world map", "WorldMap"},
    {"fish list", "FishList"},
    {"fish lab", "FishLab"},
    {"catch", "FishCaughtScreen"},
};

Journey::Condition Shows(Journey& journey, std::string_view what) {
    const auto after = [what](std::string_view prefix) {
        return what.starts_with(prefix) ? std::string(what.substr(prefix.size())) : std::string();
    };
    if (std::string scene = after("scene:"); !scene.empty())
        return [&journey, scene] { return journey.GetEngine().scenes.ActiveName() == scene; };
    if (std::string request = after("asked:"); !request.empty())
        return [&journey, request] { return journey.network.Count(request) > 0; };
    return [&journey, name = std::string(what)] { return journey.Sees(name); };
}

std::vector<std::uint64_t> Seeds() {
    if (const char* seed = std::getenv("BRINVALE_SEED")) return {std::strtoull(seed, nullptr, 10)};
    return {std::begin(keptSeeds), std::end(keptSeeds)};
}

double Minutes() {
    const char* minutes = std::getenv("BRINVALE_MINUTES");
    return minutes ? std::strtod(minutes, nullptr) : fullMinutes;
}

/// Duels open at 100 stars.
void Duellist(devserver::Player& player) {
    player.owned["stars"] = std::max(player.Count("stars"), 150);
}

/// The fog gone and the fish lab standing, so that its research lies within reach.
void Explorer(devserver::Player& player) {
    Duellist(player);
    player.fogLayer = std::max(player.fogLayer, 2);
    player.buildings.try_emplace("fish_lab");
}

/// Seeds differ in the player, the shape of the screen and whether there is a store. Most have
/// the stars for duels, and some have won the day's three.
JourneyOptions OptionsFor(std::uint64_t seed) {
    JourneyOptions options{.starter = seed % 2 ? "new" : "veteran", .seed = seed};
    options.sandbox = seed % 3 == 0;
    if (seed % 4 == 3) options.window = {768, 1024};
    if (seed % 5 != 1) options.arrange = Duellist;
    if (seed % 5 == 2) options.arrange = Explorer;
    return options;
}

void WinTheDaysDuels(Journey& journey) {
    const auto now = std::chrono::system_clock::to_time_t(journey.device.wallClock.UtcNow());
    const int wins = journey.server.Tables().duels.premiumWins;
    journey.store.Keep("dueller", journey.Player().id,
                       nlohmann::json({{"winDay", now / 86400}, {"dayWins", wins}}).dump());
}

/// From Start: the counters of the fishing scene, the free duels in their entry, and the wood in
/// the town.
void LookAtEveryCounter(Journey& journey) {
    journey.ExpectCountersMatchServer();
    if (journey.CanTap("DuelAndCast/Duel") && !journey.Sees("DuelLock")) {
        journey.Tap("DuelAndCast/Duel");
        journey.Reach("DuelEntry/Close");
        journey.ExpectCountersMatchServer();
        journey.Tap("DuelEntry/Close");
        journey.WaitUntilGone("DuelEntry");
    }
    journey.Tap("TownButton");
    journey.WaitFor("the town", [&] {
        return journey.GetEngine().scenes.ActiveName() == "brinvale" && journey.IsPlaying();
    });
    // Wood shows in the town once the sawmill is out of the fog; the others always do.
    journey.WaitFor("BucksCounter/Amount");
    journey.ExpectCountersMatchServer();
}

/// As a player does, casts again when the fish gets away: a big fish on a new player's rod may.
void LandAFishAfterAll(Journey& journey, RandomPlayer& player) {
    constexpr int tries = 3;
    // This landing shows that the game still plays, not how well the reeling player fights: the
    // smallest of its kind, which tires soonest, since a large one can hold its own for minutes.
    journey.dice.Rig(devserver::Draw::Size, 0);
    for (int attempt = 1;; ++attempt) {
        player.StockUpOnBait();
        // The weight booster would lift the size that the draw keeps smallest.
        const SOBoosters& boosters = journey.Data().fishing.playerBoosters;
        for (const auto& [on, booster] : {std::pair{boosters.weightActivated, "WeightBooster"},
                                          std::pair{boosters.biteActivated, "BiteBooster"},
                                          std::pair{boosters.speedActivated, "SpeedBooster"}})
            if (on) journey.Tap(booster);
        try {
            return LandAFish(journey);
        } catch (const JourneyFailure& failure) {
            if (attempt == tries || !std::string_view(failure.what()).starts_with(fishGotAway))
                throw;
        }
        player.GoBackToStart();
    }
}

/// Plays the seed and fails with its steps if it ends anywhere but at Start with the server's
/// counters; gives the places that it saw.
std::set<std::string> Play(std::uint64_t seed) {
    // Printed first, for a crash that ends the process.
    std::printf("Random play: BRINVALE_SEED=%llu BRINVALE_MINUTES=%g\n",
                static_cast<unsigned long long>(seed), Minutes());
    std::fflush(stdout);

    Journey journey(OptionsFor(seed));
    RandomPlayer player(journey, seed);
    for (const auto& [place, shows] : places) player.Watch(place, Shows(journey, shows));
    // A download cut short by the network is reported as the start-up runs on to its dialog.
    journey.Tolerate("No scene is loaded for the location");
    try {
        journey.Start();
        if (seed % 5 == 0) WinTheDaysDuels(journey);
        player.PlayFor(Minutes() * 60);
        player.GoBackToStart();
        LandAFishAfterAll(journey, player);
        // Past what the catch may bring up, such as a tutorial.
        player.GoBackToStart();
        LookAtEveryCounter(journey);
    } catch (const std::exception& failure) {
        std::string sent;
        const auto& messages = journey.network.messages;
        const size_t shown = LinesInFailure(8);
        for (size_t at = messages.size() > shown ? messages.size() - shown : 0;
             at < messages.size(); ++at)
            sent += "\n      " + messages[at].substr(0, 160);
        ADD_FAILURE() << "BRINVALE_SEED=" << seed << ": " << failure.what()
                      << "\n  the player's last steps:" << player.Recent()
                      << "\n  the last messages that reached the server:" << sent;
    }
    std::string seen;
    for (const std::string& place : player.Visited()) seen += (seen.empty() ? "" : ", ") + place;
    std::printf("Seed %llu reached: %s\n", static_cast<unsigned long long>(seed), seen.c_str());
    return player.Visited();
}

/// Where a kept seed's test leaves the places that it reached.
std::filesystem::path RecordOf(std::uint64_t seed) {
    return std::filesystem::path(RANDOM_PLAY_RECORDS) / fmt::format("{}.places", seed);
}

void PlayAndRecord(std::uint64_t seed) {
    const std::filesystem::path record = RecordOf(seed);
    std::filesystem::create_directories(record.parent_path());
    // A seed that dies on the way leaves no record rather than an old one.
    std::filesystem::remove(record);
    const std::set<std::string> visited = Play(seed);
    std::ofstream out(record);
    for (const std::string& place : visited) out << place << '\n';
}

void ExpectTheKeptSeedsToReachEveryPlace() {
    std::set<std::string> visited;
    for (const std::uint64_t seed : keptSeeds) {
        std::ifstream in(RecordOf(seed));
        if (!in) {
            ADD_FAILURE() << "BRINVALE_SEED=" << seed
                          << " recorded no places: its test did not run to its end";
            continue;
        }
        for (std::string place; std::getline(in, place);) visited.insert(place);
    }
    std::vector<std::string> missed;
    for (const auto& [place, shows] : places)
        if (!visited.contains(place)) missed.push_back(place);
    EXPECT_THAT(missed, testing::IsEmpty()) << "No kept seed reached these places";
}

class RandomPlay : public testing::Test {
public:
    explicit RandomPlay(std::function<void()> body) : body(std::move(body)) {}

private:
    void TestBody() override { body(); }

    std::function<void()> body;
};

void Register(const std::string& name, std::function<void()> body) {
    testing::RegisterTest(
        "RandomPlay", name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
        [body = std::move(body)]() -> RandomPlay* { return new RandomPlay(body); });
}

/// In this order, so that a run of the whole program checks the seeds after playing them.
[[maybe_unused]] const bool registered = [] {
    // One seed of a sweep need not go everywhere.
    const bool sweep = std::getenv("BRINVALE_SEED");
    for (const std::uint64_t seed : Seeds())
        Register(fmt::format("EndsNowhereAndLeavesTheCountersTheServers/{}", seed),
                 [seed, sweep] { sweep ? void(Play(seed)) : PlayAndRecord(seed); });
    if (!sweep) Register("TheKeptSeedsReachEveryPlace", ExpectTheKeptSeedsToReachEveryPlace);
    return true;
}();

}  // namespace
}  // namespace brinvale
