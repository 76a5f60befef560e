#pragma once

#include "engine/core/scene_object.h"
#include "engine/maths/curve.h"

namespace brinvale {

/// Grows its object with its distance, so that a small thing can still be seen far out.
class ObjectSizeDependingOnPosition : public Component {
public:
    struct Config {
        float minDistanceScale = 1;
        float maxDistanceScale = 1;
        float minZDistance = 0;
        float maxZDistance = 1;
        Curve scaleCurve = Curve::Linear();
    };
    explicit ObjectSizeDependingOnPosition(Config config) : config(std::move(config)) {}

    void ResetSize() { Object().SetLocalScale(config.minDistanceScale); }

private:
    void OnUpdate() override {
        const float farness =
            InverseLerp(config.minZDistance, config.maxZDistance, Object().Position().z);
        Object().SetLocalScale(Lerp(config.minDistanceScale, config.maxDistanceScale,
                                    config.scaleCurve.Evaluate(farness)));
    }

    Config config;
};

}  // namespace brinvale
