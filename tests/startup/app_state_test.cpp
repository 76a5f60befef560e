/*
 * Checks how the app follows its own state: pauses, the game status that shows or hides objects,
 * and the recorded log. Each test adds one component to a Stage, drives it from outside and
 * compares what it announced, hid or kept.
 */
#include "startup/app_state.h"

#include <gmock/gmock.h>

#include "foundations/data/listen.h"
#include "startup/log_recorder.h"
#include "support/stage.h"

namespace brinvale {
namespace {

TEST(FocusChecker, AnnouncesAReturnOnlyAfterAPause) {
    GameEvent lost;
    GameEvent regained;
    std::string heard;
    Stage stage;
    stage.scene.Add<FocusChecker>({lost, regained});
    Listen(lost, stage.scene, [&] { heard += "lost "; });
    Listen(regained, stage.scene, [&] { heard += "regained "; });
    // The first false follows no pause and the last repeats the state, so neither may announce
    // anything.
    for (const bool paused : {false, true, false, false}) stage.engine.SetPaused(paused);
    EXPECT_EQ(heard, "lost regained ");
}

TEST(StateCheckerManager, HidesWhatTheStatusDoesNotShow) {
    using enum FishingGameStatus;
    for (const FishingGameStatus status : {Normal, Matchmaking, Duel}) {
        const FishingGameStatusVariable variable(status);
        Stage stage;
        SceneObject& duelTimer = stage.scene.AddChild("DuelTimer");
        SceneObject& menu = stage.scene.AddChild("Menu");
        // The first list is shown unless the status is Normal, the second unless it is Duel. A
        // null entry has to be tolerated.
        stage.scene.Add<StateCheckerManager>({variable, {nullptr, duelTimer}, {menu}});
        EXPECT_EQ(duelTimer.IsActive(), status != Normal);
        EXPECT_EQ(menu.IsActive(), status != Duel);
    }
}

TEST(LogRecorder, RecordsAllButWarningsUntilItIsClosed) {
    Stage stage;
    auto& recorder = stage.scene.Add<LogRecorder>();
    Log("one");
    LogWarning("two");
    LogError("three");
    recorder.ClearAndClose();
    Log("four");
    // Closing stops the recording but leaves the earlier text readable.
    EXPECT_EQ(recorder.LogString(), "Log\none\n\nError\nthree\n\n");
}

TEST(LogRecorder, KeepsTheEndAndCutsNoLetter) {
    Stage stage;
    auto& recorder = stage.scene.Add<LogRecorder>();
    Log("{}", std::string(70000, 'a'));
    // The limit is 65000 units with the two line ends counted, so even the heading is cut.
    EXPECT_EQ(recorder.LogString(), std::string(64998, 'a') + "\n\n");

    // A fish is two units long, so the limit falls in the middle of one.
    std::string shoal;
    for (int count = 0; count < 40000; ++count) shoal += "🐟";
    Log("{}!", shoal);
    // The ending takes 3 units and leaves 64997, room for 32498 whole fish of 4 bytes each.
    EXPECT_EQ(recorder.LogString(), shoal.substr(0, 32498 * 4) + "!\n\n");
}

}  // namespace
}  // namespace brinvale
