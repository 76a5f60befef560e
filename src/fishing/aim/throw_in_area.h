#pragma once

#include "engine/core/component.h"
#include "engine/maths/random.h"
#include "foundations/data/variable.h"

namespace brinvale {

/// A looser alternative to the pointer's deviation: anywhere within a distance, in the area or not.
class ThrowInArea : public Component {
public:
    struct Config {
        Vector3Variable& throwInPosition;
        FloatReference throwInDeviation;
        float deviationDistance;
    };
    explicit ThrowInArea(Config config) : config(config) {}

    void CalculateDeviation() {
        const float reach = config.deviationDistance * config.throwInDeviation.Value();
        config.throwInPosition.ApplyChange(Random().InsideUnitSphere() * Vector3(reach, 0, reach));
    }

private:
    Config config;
};

}  // namespace brinvale
