#pragma once

#include "foundations/data/variable.h"
#include "foundations/ticker/ticker.h"

namespace brinvale {

class TownOperations;

/// Marks the way to the town once something there waits: a bubble, a full tank, a reward. The
/// server says in how many seconds.
class TownTimer : public Ticker {
public:
    struct Config {
        IntVariable& townTimer;
        SceneObject& exclamationMark;
        TownOperations& server;
    };
    explicit TownTimer(Config config) : config(config) {}

    void ShowIconOrStartTimer();
    void StopCountdown() { mustTick = false; }
    void IconCountdown();
    void CallServer();
    void Tick() override;

private:
    void OnCreate() override;
    Routine AskAfterFirstFrame();

    Config config;
    bool mustTick = false;
};

}  // namespace brinvale
