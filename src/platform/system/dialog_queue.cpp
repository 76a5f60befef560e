#include "platform/system/dialog_queue.h"

#include "engine/core/log.h"

namespace brinvale {

void DialogQueue::Show(NativeDialog dialog) {
    const bool known = std::ranges::any_of(dialogs, [&](const NativeDialog& other) {
        return other.title == dialog.title && other.message == dialog.message;
    });
    if (!known) dialogs.push_back(std::move(dialog));
}

void DialogQueue::Poll() {
    if (dialogs.empty()) return;
    if (!box) {
        const NativeDialog& next = dialogs.front();
        std::vector<std::string> command{program, next.title, next.message};
        for (const auto& button : next.buttons) command.push_back(button.label);
        box.emplace(std::move(command));
    }
    const std::optional<int> answer = box->ExitCode();
    if (!answer) return;

    box.reset();
    const NativeDialog dialog = std::move(dialogs.front());
    dialogs.pop_front();
    const auto count = std::ssize(dialog.buttons);
    // A lone button is the only way forward, so closing the box counts as pressing it.
    const int chosen = *answer == dismissed && count == 1 ? 0 : *answer - firstButton;
    if (chosen >= 0 && chosen < count) {
        if (const auto& action = dialog.buttons[chosen].action) action();
    } else if (*answer != dismissed) {
        LogError("Cannot show the dialog \"{}\": {}", dialog.title, dialog.message);
    }
}

}  // namespace brinvale
