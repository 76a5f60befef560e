#pragma once

#include "engine/animation/animator.h"
#include "foundations/data/variable.h"

namespace brinvale {

class ObjectSizeDependingOnPosition;
class ParabolaMovement;

/// Sends the float from the rod's tip to the throw-in point, and takes it away again.
class FloatThrowableBehaviour : public Component {
public:
    struct Config {
        Animator& anim;
        SceneObject& floater;
        ParabolaMovement& parabola;
        ObjectSizeDependingOnPosition& sizer;
        const SceneObject& rodsTip;
        Vector3Reference fishPosition;
    };
    explicit FloatThrowableBehaviour(Config config) : config(config) {}

    void ThrowFloater();
    void ShowFloater() { config.anim.SetTrigger("appear"); }
    void HideFloater(float delay);

private:
    Routine HideAfter(float delay);

    Config config;
};

/// Bobs the float on the water, and pulls it under.
class FloaterAnimationsController : public Component {
public:
    explicit FloaterAnimationsController(Animator& anim) : anim(anim) {}

    void SetIdle() { anim.SetTrigger("idle"); }
    void SetBiten() { anim.SetTrigger("biten"); }

private:
    Animator& anim;
};

/// The float while it still hangs from the rod.
class Float : public Component {
public:
    explicit Float(Animator& anim) : anim(anim) {}

    void FadeIn() { anim.SetTrigger("appear"); }

private:
    Animator& anim;
};

}  // namespace brinvale
