#pragma once

#include "engine/core/component.h"

namespace brinvale {

class DialogQueue;
struct NativeDialog;

/// Shows native dialogs as a phone does: above everything in the game's window, across scene loads,
/// while the game and its network run on. SDL's own message box would block the frame, and fails on
/// desktops that have neither the old X11 fonts nor zenity.
class DialogPresenter : public Component {
public:
    explicit DialogPresenter(DialogQueue& queue) : queue(queue) {}

private:
    void OnUpdate() override;
    void BuildBox(SceneObject& veil, const NativeDialog& dialog);
    void Choose(std::size_t button);

    DialogQueue& queue;
    Handle<SceneObject> box;
};

}  // namespace brinvale
