#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace brinvale {

class Camera;
class Canvas;

/// Keeps an interface element over a point of the town. The element is anchored at the bottom
/// left of a canvas that fills the screen.
class Track3dPosToUIPos : public Component {
public:
    enum class Mode { Normal, Vertical };
    struct Config {
        Camera& camera;
        Canvas& canvas;
        /// Canvas units along the top that the element keeps clear of, such as the status bar's.
        float keepBelow = 0;
    };
    explicit Track3dPosToUIPos(Config config) : config(config) {}

    void SetTargetTransform(SceneObject& target);
    void SetVerticalTargetTransform(SceneObject& target);
    void SetPosition();

private:
    void OnAfterUpdate() override { SetPosition(); }

    Config config;
    Handle<SceneObject> target;
    Mode mode = Mode::Normal;
};

}  // namespace brinvale
