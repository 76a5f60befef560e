#pragma once

#include <optional>

#include "engine/animation/animator.h"
#include "foundations/data/variable.h"

namespace brinvale {

class LineRenderer;

/// Writes the line's tension: it swings during the cast, sags on the water and tightens at a bite.
class LineBehaviour : public Component {
public:
    struct Config {
        Animator& anim;
        SceneObject& lineObject;
        Curve lineOscilation;
        /// The seconds that one unit of that curve lasts.
        float castOscilationAnimationSpeed = 1;
        float initLineTension = 0;
    };
    explicit LineBehaviour(Config config) : config(std::move(config)) {}

    void LineCastAnimation();
    void FloatLanded();
    void Bite();

    void Appear() { config.anim.SetTrigger("appear"); }
    void Disappear() { config.anim.SetTrigger("disappear"); }
    void Out() { config.anim.SetTrigger("out"); }

    /// Below 0 the line sags.
    FloatVariable lineTension;

private:
    struct Easing {
        float from;
        float to;
        float seconds;
    };

    void OnAfterUpdate() override;
    void Ease(Easing next);
    void SetTension(float tension);

    Config config;
    /// When the swing or the easing began.
    float currentTime = 0;
    bool animatingLineTension = false;
    std::optional<Easing> easing;
};

/// Fades the line that runs along the rod.
class IdleLineColor : public Component {
public:
    explicit IdleLineColor(Animator& anim) : anim(anim) {}

    void Appear() { anim.SetTrigger("appear"); }
    void Disappear() { anim.SetTrigger("disappear"); }

private:
    Animator& anim;
};

/// Gives an animator the states "out" (the first), "appear" and "disappear" of a line's opacity.
void AddLineFades(Animator& anim, LineRenderer& line);

}  // namespace brinvale
