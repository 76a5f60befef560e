#pragma once

#include <string>
#include <vector>

#include "foundations/data/variable.h"
#include "foundations/effects/random_interval.h"

namespace brinvale {

class Animator;

/// Sets a trigger of its object's animator on request, at once or after a delay.
class TriggerAnimation : public Component {
public:
    struct Config {
        std::string triggerName;
        float triggerDelay = 0;
    };
    explicit TriggerAnimation(Config config) : config(std::move(config)) {}

    void Trigger();

private:
    void OnUpdate() override;
    void SetTrigger();

    Config config;
    bool countingDelay = false;
    float timer = 0;
};

/// Now and then sets one trigger on those of its animators that are active.
class TriggerAnimationRandomlyWithTimer : public RandomInterval {
public:
    struct Config {
        std::string animationParameterName;
        float minTime = 0;
        float maxTime = 0;
        std::vector<Handle<Animator>> anims;
    };
    explicit TriggerAnimationRandomlyWithTimer(Config config)
        : RandomInterval(config.minTime, config.maxTime), config(std::move(config)) {}

private:
    void OnInterval() override;

    Config config;
};

/// Sets "move" on its object's animator every 4 to 6 seconds.
class RadomMovement : public RandomInterval {
public:
    RadomMovement() : RandomInterval(4, 6) {}

private:
    void OnInterval() override;
};

/// Plays an animator the faster, the further a value has fallen below 1.
class AnimationSpeedControlByScriptable : public Component {
public:
    struct Config {
        Animator& anim;
        FloatReference scriptable;
        float speedMultiplier = 1;
    };
    explicit AnimationSpeedControlByScriptable(Config config) : config(config) {}

private:
    void OnUpdate() override;

    Config config;
};

/// Lets an animation drive a shared variable, through `value`.
class ControlFloatScriptableWithParameterAnimation : public Component {
public:
    explicit ControlFloatScriptableWithParameterAnimation(FloatVariable& scriptable)
        : scriptable(scriptable) {}

    float value = 0;

private:
    void OnUpdate() override { scriptable.SetValue(value); }

    FloatVariable& scriptable;
};

}  // namespace brinvale
