#pragma once

#include "engine/core/component.h"
#include "fishing/tackle/line_view.h"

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

}  // namespace brinvale
