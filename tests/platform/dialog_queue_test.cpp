#include "platform/system/dialog_queue.h"

#include "support/stage.h"

#include <gmock/gmock.h>

#include <thread>

namespace brinvale {
namespace {

TEST(DialogQueue, RunsTheChosenActionOfEachDialogInTurn) {
    Stage stage;
    std::string chosen;
    // With a shell as the program, the title "-c" makes the message a script that plays the player.
    DialogQueue queue("/bin/sh");
    const auto show = [&](int answer, std::string_view labels) {
        NativeDialog dialog{"-c", fmt::format("exit {} # {}", answer, labels)};
        for (const char label : labels) {
            dialog.buttons.push_back({{label}, [&chosen, label] { chosen += label; }});
        }
        queue.Show(dialog);
    };
    show(DialogQueue::firstButton + 2, "abc");
    show(DialogQueue::firstButton + 2, "abc");
    show(DialogQueue::dismissed, "de");
    show(DialogQueue::dismissed, "f");
    show(1, "g");
    EXPECT_EQ(chosen, "");

    while (queue.IsShowing()) {
        queue.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(chosen, "cf");
    EXPECT_EQ(stage.Logged("Cannot show the dialog"), 1);
}

}  // namespace
}  // namespace brinvale
