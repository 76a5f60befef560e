#pragma once

#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"

namespace brinvale {

/// The marker that stands on the water at the throw-in point.
class Pointer3D : public Component {
public:
    struct Config {
        const SceneObject& mainCamera;
        Animator& myAnimator;
    };
    explicit Pointer3D(Config config) : config(config) {}

    void Fix() { config.myAnimator.SetTrigger("fix"); }
    void Show() { config.myAnimator.SetTrigger("show"); }
    void Hide() { config.myAnimator.SetTrigger("hide"); }

private:
    // It tilts towards the camera, but never turns sideways.
    void OnUpdate() override {
        const Vector3 eye = config.mainCamera.Position();
        Object().LookAt({Object().Position().x, eye.y, eye.z});
    }

    Config config;
};

}  // namespace brinvale
