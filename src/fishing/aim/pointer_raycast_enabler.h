#pragma once

#include "engine/ui/graphic.h"
#include "foundations/data/variable.h"

namespace brinvale {

/// Keeps touches from the aim pointer while something lies over the water.
class PointerRaycastEnabler : public Component {
public:
    struct Config {
        BoolReference screenUIIsOpened;
        const GameEvent& checkIfSomeUIScreenIsOpened;
        Graphic& pointerTouchArea;
    };
    explicit PointerRaycastEnabler(Config config) : config(config) {}

    void TooglePointerRaycast(bool enable) {
        if (!enable) return config.pointerTouchArea.SetTakesTouches(false);
        config.checkIfSomeUIScreenIsOpened.Raise();
        if (!config.screenUIIsOpened.Value()) config.pointerTouchArea.SetTakesTouches(true);
    }

private:
    Config config;
};

}  // namespace brinvale
