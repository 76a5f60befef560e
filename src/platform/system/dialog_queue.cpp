/*
 * Holds dialogs in order of arrival and splits an answer in two: it is recorded first, and Poll
 * later removes the dialog and runs the action.
 */
#include "platform/system/dialog_queue.h"

#include <algorithm>
#include <utility>

namespace brinvale {

void DialogQueue::Add(NativeDialog dialog) {
    // Buttons are not compared, so the actions of a dialog left out never run.
    const bool known = std::ranges::any_of(dialogs, [&](const NativeDialog& other) {
        return other.title == dialog.title && other.message == dialog.message;
    });
    if (!known) dialogs.push_back(std::move(dialog));
}

const NativeDialog* DialogQueue::Current() const {
    return dialogs.empty() || answer ? nullptr : &dialogs.front();
}

void DialogQueue::Poll() {
    if (!answer) return;
    // The action is copied because pop_front destroys its dialog. It runs last, with the queue
    // already settled, so it may add a dialog, even one with the same text.
    const auto action = dialogs.at(0).buttons.at(*std::exchange(answer, {})).action;
    dialogs.pop_front();
    if (action) action();
}

}  // namespace brinvale
