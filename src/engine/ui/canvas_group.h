#pragma once

#include "engine/core/component.h"
#include "engine/maths/maths.h"

namespace brinvale {

/// What the groups and masks around an interface element leave of it.
struct Inherited {
    /// What reaches a canvas: the groups around it count, the masks do not.
    static Inherited AtCanvas(const SceneObject& canvas);
    /// Takes in the groups and masks on one object.
    void Pass(const SceneObject& object);

    Rect clip;
    float alpha = 1;
    bool interactable = true;
    bool takesTouches = true;
};

/// A component that limits its object and everything under it.
class CanvasFilter : public Component {
public:
    virtual void Restrict(Inherited& inherited) const = 0;
};

/// Fades a part of the interface, or takes it out of play, as a whole.
class CanvasGroup : public CanvasFilter {
public:
    struct Config {
        float alpha = 1;
        /// When false, controls ignore touches but still keep them from what lies beneath.
        bool interactable = true;
        /// When false, touches go through. An alpha of 0 alone does not let them.
        bool blocksTouches = true;
    };
    CanvasGroup() = default;
    explicit CanvasGroup(Config config) : config(config) {}

    /// Whether every group on and around the object is interactable.
    static bool AllowsInteraction(const SceneObject& object);

    float Alpha() const { return config.alpha; }
    void SetAlpha(float value) { config.alpha = Clamp01(value); }
    bool IsInteractable() const { return config.interactable; }
    void SetInteractable(bool value) { config.interactable = value; }
    bool BlocksTouches() const { return config.blocksTouches; }
    void SetBlocksTouches(bool value) { config.blocksTouches = value; }

    void Restrict(Inherited& inherited) const override;

private:
    Config config;
};

/// Cuts off what lies outside the object's rectangle, for the eye and for touches.
class Mask : public CanvasFilter {
public:
    void Restrict(Inherited& inherited) const override;
};

}  // namespace brinvale
