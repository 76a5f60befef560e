#pragma once

#include "engine/core/component.h"

#include <functional>

namespace brinvale {

class CanvasGroup;

/// How every full-screen screen opens and closes: its window unfolds from two bars while its
/// content fades in. It sits on an object that stays active.
class ScreenAnimation : public Component {
public:
    struct Config {
        /// Active from the start of the opening to the end of the closing.
        SceneObject& popUp;
        /// Fills its parent when open.
        SceneObject& window;
        /// Inside the window; it keeps its full size throughout.
        CanvasGroup& content;
        CanvasGroup& bars;
        float initHeight = 0;
        float openingSpeed = 0.25f;
    };
    explicit ScreenAnimation(Config config) : config(config) {}

    /// Each stops the other, whose callback is then dropped. Both play their sound.
    void Open(std::function<void()> onOpened = {});
    /// `onClosed` runs after the pop-up is deactivated, so it may open the screen again.
    void Close(std::function<void()> onClosed = {});

    bool IsOpening() const { return opening && routine.IsRunning(); }
    bool IsClosing() const { return !opening && routine.IsRunning(); }
    bool IsShown() const;
    float Duration() const { return config.openingSpeed; }
    /// The part that grows and shrinks.
    const SceneObject& Window() const { return config.window; }

private:
    void Begin(bool open, std::function<void()> onEnd);
    Routine Play(std::function<void()> onEnd);
    void Pose(float step);

    Config config;
    RoutineHandle routine;
    bool opening = false;
};

}  // namespace brinvale
