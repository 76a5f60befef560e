#pragma once

#include "engine/core/component.h"
#include "fishing/tackle/line_view.h"
#include "foundations/data/game_event.h"

namespace brinvale {

class FishSizeSystem;
class HangingFishInteraction;

/// Brings the caught fish out of the water on the line, and gives the line back afterwards.
class CatchingAnimationController : public Component {
public:
    struct Config {
        SceneObject& animationParent;
        Animator& catchingAnimation;
        SceneObject& animatedRodTip;
        /// Holds the model. The line ends here when that has no "mouth", or there is no model.
        SceneObject& fishParent;
        CastLine line;
        HangingFishInteraction& hangingFishInteraction;
        FishSizeSystem& fishSizeSystem;
    };
    explicit CatchingAnimationController(Config config) : config(config) {}

    void StartCatchingAnimation();
    void SkipFishCaughtAnimation();
    void MoveOutAnimation();
    void EndCathchingAnimation();
    void SetLineOriginalTargets();

private:
    Config config;
};

/// Lets a clip slow the game's time, through `timeScaleValue`.
class TimeScaleLerper : public Component {
public:
    struct Config {
        const GameEvent& onLerpingTimeScale;
        const GameEvent& onFinishedLerpingTimeScale;
    };
    explicit TimeScaleLerper(Config config) : config(config) {}

    void StartAnimatingTimeScale();
    /// Back to full speed, whatever the clip last wrote. Also for skipping the clip.
    void StopAnimatingTimeScale();

    float timeScaleValue = 1;

private:
    void OnAfterUpdate() override;

    Config config;
    bool animating = false;
};

}  // namespace brinvale
