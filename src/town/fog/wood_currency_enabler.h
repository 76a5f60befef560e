#pragma once

#include "engine/core/component.h"
#include "model/town/fog_info.h"

namespace brinvale {

/// Shows the wood counter only once the sawmill and the storage are out of the fog.
class WoodCurrencyEnabler : public Component {
public:
    struct Config {
        SceneObject& counter;
        const SOFogInfo& fogInfo;
    };
    explicit WoodCurrencyEnabler(Config config) : config(config) { Check(); }

    void Check() { config.counter.SetActive(config.fogInfo.fog_layer > 1); }

private:
    Config config;
};

}  // namespace brinvale
