/*
 * Checks how command-line flags become Options: what they override, which of two equal flags
 * counts, what stays at its default, and how a bad value is reported. Each test goes through
 * Parse, which stands in for the arguments that main would receive.
 */
#include "app/options.h"

#include <gmock/gmock.h>

namespace brinvale {
namespace {

Options Parse(std::vector<const char*> flags) {
    // The first argument is the program's name, so the flags must start at index 1. No null
    // pointer follows the last one, which leaves the count as the only end mark.
    flags.insert(flags.begin(), "brinvale");
    return ParseCommandLine(static_cast<int>(flags.size()), flags.data());
}

TEST(CommandLine, FlagsOverrideTheBuildAndTheLastOneWins) {
    const Options options =
        Parse({"--server", "localhost", "--server", "10.0.0.2:9000", "--localisation-server",
               "texts.example", "--protocol", "http", "--window", "600x800", "--data-dir", "here",
               "--headless", "--sandbox"});
    // The second --server replaces the first, port included.
    EXPECT_EQ(options.game.servers.gameServer, "10.0.0.2:9000");
    EXPECT_EQ(options.game.servers.localisationServer, "texts.example");
    EXPECT_EQ(options.game.protocol, ServerProtocol::HTTP);
    EXPECT_EQ(options.device.windowSize, glm::ivec2(600, 800));
    EXPECT_EQ(options.device.dataDir, "here");
    EXPECT_TRUE(options.device.headless);
    EXPECT_TRUE(options.game.sandbox);
    EXPECT_EQ(options.answer, "");
}

TEST(CommandLine, FormsArePostedInTheClearOnlyWhenAskedFor) {
    // --protocol sets the game's protocol alone; the form method has its own flag and stays HTTPS
    // without it.
    EXPECT_EQ(Parse({"--protocol", "http"}).game.httpMethod, HTTPMethod::HTTPS);
    EXPECT_EQ(Parse({"--http-method", "http"}).game.httpMethod, HTTPMethod::HTTP);
}

TEST(CommandLine, ABadValueIsOneLineThatNamesItsFlag) {
    // Ports are tried just outside their range, at 0 and at 65536, one above the largest.
    // "--data-dir" comes last with no value after it, and "absent" relies on there being no such
    // file in the working directory.
    const std::vector<const char*> cases[] = {{"--server", "https://host"},
                                              {"--server", "host:0"},
                                              {"--server", "host:65536"},
                                              {"--server", "user@host"},
                                              {"--server", ":8443"},
                                              {"--localisation-server", "a/b"},
                                              {"--protocol", "ws"},
                                              {"--window", "540"},
                                              {"--window", "540x0"},
                                              {"--window", "540x960x2"},
                                              {"--ca-file", "absent"},
                                              {"--data-dir"},
                                              {"--no-such-flag"}};
    for (const auto& flags : cases) {
        // The error has to name the flag and fit on one line. Several cases share a flag, so the
        // value is printed on failure to tell them apart.
        EXPECT_THAT([&] { Parse(flags); },
                    testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                        testing::HasSubstr(flags[0]), testing::Not(testing::HasSubstr("\n")))))
            << flags.back();
    }
}

}  // namespace
}  // namespace brinvale
