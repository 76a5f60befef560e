#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "foundations/data/game_event.h"

namespace brinvale {

struct SOFogInfo;

/// The cloud banks over the layers still to explore. A removed layer's bank melts away.
class CloudsSystem : public Component {
public:
    static constexpr float dissolveTime = 2;

    struct Config {
        SceneObject* disolveCloudGO1;
        SceneObject* disolveCloudGO2;
        /// The puff that rises where a bank melts.
        SceneObject* removeEffectClouds;
        const SOFogInfo& fogInfo;
        /// Once the melting bank is gone.
        GameEvent& cloudHasDisolved;
    };
    explicit CloudsSystem(Config config) : config(config) {}

    /// As the layer stands, at once.
    void Show();
    void DisolveCloud();

private:
    Routine Dissolve(SceneObject& cloud);

    Config config;
};

}  // namespace brinvale
