#include <gmock/gmock.h>

#include <filesystem>
#include <regex>
#include <sstream>

#include "bake/common/files.h"

namespace brinvale {
namespace {

// The build keeps a feature from including another; these it cannot see.
const std::regex wholeData(R"(#include "model/game_data\.h"|\bGameData\b)");
const std::regex sharedGlobal(
    R"(\b(ServerConnectionManager|CurrenciesExchanger|Flying3dManager)::Instance\b)");

/// Each line of the features' sources that matches, as "file:line".
std::vector<std::string> FeatureLinesMatching(const std::regex& pattern) {
    std::vector<std::string> found;
    for (const char* feature :
         {"economy", "shop", "account", "fishing", "worldmap", "duels", "town", "meta"}) {
        const std::filesystem::path folder = std::filesystem::path(SOURCES) / feature;
        if (!std::filesystem::exists(folder)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file()) continue;
            std::istringstream source(bake::ReadFile(entry.path()));
            int number = 0;
            for (std::string line; std::getline(source, line);) {
                ++number;
                if (line.find("//") != line.npos) line.erase(line.find("//"));
                if (std::regex_search(line, pattern))
                    found.push_back(
                        fmt::format("{}/{}:{}", feature, entry.path().filename().string(), number));
            }
        }
    }
    return found;
}

TEST(Layers, NoFeatureSeesTheWholeOfTheGamesData) {
    EXPECT_THAT(FeatureLinesMatching(wholeData), testing::IsEmpty());
}

TEST(Layers, NoFeatureReachesTheGatewayTheExchangerOrTheTokensThroughAGlobal) {
    EXPECT_THAT(FeatureLinesMatching(sharedGlobal), testing::IsEmpty());
}

}  // namespace
}  // namespace brinvale
