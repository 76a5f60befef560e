#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>

#include "driver/angling.h"
#include "driver/journey.h"
#include "driver/random_player.h"

namespace brinvale {
namespace {

/// The seeds that every run plays in full. BRINVALE_SEED plays another in their place, and
/// BRINVALE_MINUTES sets how long, so that a sweep can try many.
constexpr std::uint64_t keptSeeds[] = {3, 8, 13};
constexpr double fullMinutes = 30;

std::vector<std::uint64_t> Seeds() {
    if (const char* seed = std::getenv("BRINVALE_SEED")) return {std::strtoull(seed, nullptr, 10)};
    return {std::begin(keptSeeds), std::end(keptSeeds)};
}

double Minutes() {
    const char* minutes = std::getenv("BRINVALE_MINUTES");
    return minutes ? std::strtod(minutes, nullptr) : fullMinutes;
}

/// Seeds differ in the player, the shape of the screen and whether there is a store.
JourneyOptions OptionsFor(std::uint64_t seed) {
    JourneyOptions options{.starter = seed % 2 ? "new" : "veteran", .seed = seed};
    options.sandbox = seed % 3 == 0;
    if (seed % 4 == 3) options.window = {768, 1024};
    return options;
}

class RandomPlay : public testing::TestWithParam<std::uint64_t> {};

TEST_P(RandomPlay, EndsNowhereAndLeavesTheCountersTheServers) {
    const std::uint64_t seed = GetParam();
    // Printed first, for a crash that ends the process.
    std::printf("Random play: BRINVALE_SEED=%llu BRINVALE_MINUTES=%g\n",
                static_cast<unsigned long long>(seed), Minutes());
    std::fflush(stdout);

    Journey journey(OptionsFor(seed));
    RandomPlayer player(journey, seed);
    try {
        journey.Start();
        player.PlayFor(Minutes() * 60);
        player.GoBackToStart();
        player.StockUpOnBait();
        LandAFish(journey);
        journey.ExpectCountersMatchServer();
    } catch (const std::exception& failure) {
        std::string sent;
        const auto& messages = journey.network.messages;
        for (size_t at = messages.size() > 8 ? messages.size() - 8 : 0; at < messages.size(); ++at)
            sent += "\n      " + messages[at].substr(0, 160);
        FAIL() << "BRINVALE_SEED=" << seed << ": " << failure.what()
               << "\n  the player's last steps:" << player.Recent()
               << "\n  the last messages that reached the server:" << sent;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::ValuesIn(Seeds()));

}  // namespace
}  // namespace brinvale
