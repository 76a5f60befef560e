/*
 * Searches the source text of the feature folders for two kinds of access they must not have: the
 * game's whole data, and services reached through a static Instance. LinesMatching returns the
 * offending lines, so a failure lists where each one is.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <regex>
#include <sstream>

#include "bake/common/files.h"

namespace brinvale {
namespace {

// The build keeps a feature from including another; these it cannot see.
const std::regex wholeData(R"(#include "model/game_data\.h"|\bGameData\b)");
// Matches any name followed by ::Instance as a whole word, so Foo::Instance() is found and
// Foo::InstanceCount is not.
const std::regex sharedGlobal(R"(\b\w+::Instance\b)");

// A folder that does not exist is skipped without an error, so a renamed feature must be renamed
// here too.
const std::vector<const char*> features{"economy",  "shop",  "account", "fishing",
                                        "worldmap", "duels", "town",    "meta"};

/// Each line of the sources in these folders that matches, as "file:line".
std::vector<std::string> LinesMatching(const std::regex& pattern,
                                       const std::vector<const char*>& folders) {
    std::vector<std::string> found;
    for (const char* feature : folders) {
        const std::filesystem::path folder = std::filesystem::path(SOURCES) / feature;
        if (!std::filesystem::exists(folder)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file()) continue;
            std::istringstream source(bake::ReadFile(entry.path()));
            int number = 0;
            for (std::string line; std::getline(source, line);) {
                ++number;
                // Cuts off line comments, so that mentioning a forbidden name in one is allowed;
                // block comments are still searched.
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
    EXPECT_THAT(LinesMatching(wholeData, features), testing::IsEmpty());
}

TEST(Layers, NoFeatureAndNoSceneReachesAServiceThroughAGlobal) {
    // Scenes are held only to this second rule, so they are added to a copy.
    std::vector<const char*> folders = features;
    folders.push_back("scenes");
    EXPECT_THAT(LinesMatching(sharedGlobal, folders), testing::IsEmpty());
}

}  // namespace
}  // namespace brinvale
