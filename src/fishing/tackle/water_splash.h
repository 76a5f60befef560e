#pragma once

#include "engine/core/scene_object.h"
#include "engine/world/particle_effect.h"
#include "foundations/data/variable.h"

namespace brinvale {

/// Shows the splash where the float lands, and the rings that spread from it afterwards.
class WaterSplash : public Component {
public:
    struct Config {
        Vector3Reference throwInPosition;
        /// Played together with the effects on its children.
        ParticleEffect& splash;
        ParticleEffect& waves;
    };
    explicit WaterSplash(Config config) : config(config) {}

    void ShowSplash();
    void StopParticles() { config.waves.Stop(); }

private:
    Config config;
};

}  // namespace brinvale
