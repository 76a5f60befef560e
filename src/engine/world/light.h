#pragma once

#include "engine/core/component.h"
#include "engine/world/lighting.h"
#include "engine/world/world.h"

namespace brinvale {

/// A sun that shines along its object's z axis. A surface takes the two brightest that reach its
/// layer; where none does, a soft light from behind the viewer's left shoulder stands in.
class Light : public Component, public LightSettings {
public:
    using Config = LightSettings;
    explicit Light(Config config = {});

private:
    Listing<Light> listing;
};

/// The ambient light and fog of the world. The newest active one holds.
class Environment : public Component, public EnvironmentSettings {
public:
    using Config = EnvironmentSettings;
    explicit Environment(Config config = {});

private:
    Listing<Environment> listing;
};

}  // namespace brinvale
