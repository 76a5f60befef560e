#pragma once

#include "engine/core/component.h"
#include "foundations/data/game_event.h"

namespace brinvale {

/// Lets a clip slow the game's time, through `timeScaleValue`.
class TimeScaleLerper : public Component {
public:
    struct Config {
        const GameEvent& onLerpingTimeScale;
        const GameEvent& onFinishedLerpingTimeScale;
    };
    explicit TimeScaleLerper(Config config) : config(config) {}

    // For the clip's events.
    void StartAnimatingTimeScale() { animating = true; }
    /// Back to full speed, whatever the clip last wrote.
    void StopAnimatingTimeScale();
    void OnLerpingTimeScale() const { config.onLerpingTimeScale.Raise(); }
    void OnFinishedLerpingTimeScale() const { config.onFinishedLerpingTimeScale.Raise(); }

    /// In place of the events of a clip that is cut short.
    void SkipTimeLerp();

    float timeScaleValue = 1;

private:
    void OnAfterUpdate() override;

    Config config;
    bool animating = false;
};

}  // namespace brinvale
