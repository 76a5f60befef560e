/*
 * Checks that Guarded catches an exception and logs its message, and that a listener hears nothing
 * more once its scope has ended.
 */
#include "engine/core/log.h"

#include <gmock/gmock.h>

namespace brinvale {
namespace {

TEST(Log, AThrowingHandlerIsLoggedToLivingListenersOnly) {
    std::vector<std::string> lines;
    {
        LogListener listener([&](LogKind, std::string_view line) { lines.emplace_back(line); });
        Guarded([] { throw std::runtime_error("line snapped"); });
    }
    Log("unheard");
    EXPECT_THAT(lines, testing::ElementsAre("line snapped"));
}

}  // namespace
}  // namespace brinvale
