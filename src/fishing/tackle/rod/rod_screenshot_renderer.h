#pragma once

#include "engine/animation/animator.h"
#include "engine/maths/maths.h"

namespace brinvale {

/// Has a camera take one picture of its rod, far from the fishing spot, when the scene starts.
class RodScreenshotRenderer : public Component {
public:
    static constexpr Vector3 studio{0, 0, 200};

    struct Config {
        Animator& rodAnimator;
        SceneObject& screenshotCamera;
    };
    explicit RodScreenshotRenderer(Config config) : config(config) {}

private:
    void OnStart() override { StartRoutine(TakePicture()); }
    Routine TakePicture();

    Config config;
};

}  // namespace brinvale
