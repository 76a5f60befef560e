#pragma once

#include "engine/device/shell.h"
#include "platform/system/child_process.h"

#include <deque>

namespace brinvale {

/// Shows native dialogs one after another. SDL's message box blocks its caller and cannot be closed
/// from outside, so each runs as a program of its own while the game and its network go on.
class DialogQueue {
public:
    /// The program is given the title, the message and the labels, and answers with its exit code.
    static constexpr int dismissed = 10;
    static constexpr int firstButton = 11;

    explicit DialogQueue(std::string program) : program(std::move(program)) {}

    /// One that says the same as a dialog already there is left out.
    void Show(NativeDialog dialog);
    bool IsShowing() const { return !dialogs.empty(); }
    void Poll();

private:
    std::string program;
    std::deque<NativeDialog> dialogs;
    std::optional<ChildProcess> box;
};

}  // namespace brinvale
