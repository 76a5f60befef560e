#pragma once

#include "engine/device/shell.h"

#include <deque>
#include <optional>

namespace brinvale {

/// The native dialogs that wait for an answer, one after another.
class DialogQueue {
public:
    /// One that says the same as a dialog already there is left out.
    void Add(NativeDialog dialog);
    /// The one to show now, or null.
    const NativeDialog* Current() const;
    /// The button's action runs in the next Poll.
    void Answer(std::size_t button) { answer = button; }
    void Poll();

private:
    std::deque<NativeDialog> dialogs;
    std::optional<std::size_t> answer;
};

}  // namespace brinvale
