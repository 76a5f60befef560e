/*
 * Both components just take over their settings and enter themselves in a list of the world.
 */
#include "engine/world/light.h"

#include "engine/core/engine.h"

namespace brinvale {

Light::Light(Config config) : LightSettings(config), listing(GetEngine().world.lights, this) {}

Environment::Environment(Config config)
    : EnvironmentSettings(config), listing(GetEngine().world.environments, this) {}

}  // namespace brinvale
