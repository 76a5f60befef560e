/*
 * Places a row of stars between two limits according to a progress value, changing only its x.
 */
#pragma once

#include "engine/core/scene_object.h"

namespace brinvale {

/// Slides a row of stars between two of its siblings.
class StarsSlider : public Component {
public:
    struct Config {
        SceneObject& starsContainerRT;
        const SceneObject& leftLimit;
        const SceneObject& rightLimit;
    };
    explicit StarsSlider(Config config) : config(config) {}

    // With limits at -200 and 300, a progress of 0.25 gives -75. Local positions are compared, so
    // all three objects need the same parent. The limits are read on every call, so a moved limit
    // counts from the next one.
    void SetProgress(float progress) {
        Vector3 position = config.starsContainerRT.LocalPosition();
        position.x =
            Lerp(config.leftLimit.LocalPosition().x, config.rightLimit.LocalPosition().x, progress);
        config.starsContainerRT.SetLocalPosition(position);
    }

private:
    Config config;
};

}  // namespace brinvale
