#pragma once

#include "engine/animation/animator.h"
#include "foundations/data/variable.h"

namespace brinvale {

class AudioSourceControl;

/// Turns the reel's handle. While enabled it follows the fish's hit points, forward as they fall,
/// and the reel is heard.
class RodReel : public Component {
public:
    struct Config {
        Animator& anim;
        FloatReference fishHp;
        AudioSourceControl& sourceControl;
    };
    explicit RodReel(Config config) : config(config) {}

    void ReelForwardSlow() { config.anim.SetTrigger("forwardSlow"); }
    void ReelForwardFast() { config.anim.SetTrigger("forwardFast"); }
    void ReelBackwardSlow() { config.anim.SetTrigger("backwardSlow"); }
    void ReelBackwardFast() { config.anim.SetTrigger("backwardFast"); }
    void ReelStop() { config.anim.SetTrigger("stop"); }
    void AnimRebind() { config.anim.Rebind(); }

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    Config config;
    float lastVariation = 0;
    bool directionPositive = false;
    bool loopIsPlaying = false;
    /// The loop was stopped, and the hit points have stood still since.
    bool soundStoplayed = false;
    float reelSoundDelay = 0;
};

/// Puts the reel back on its seat whenever its animator is switched on or off.
class ReelPositionReseter : public Component {
public:
    struct Config {
        const Animator& reelAnimator;
        SceneObject& reel;
    };
    explicit ReelPositionReseter(Config config);

private:
    void OnEnable() override;
    void OnUpdate() override;

    Config config;
    Vector3 initialPosition;
    bool animatorLastState = false;
};

}  // namespace brinvale
