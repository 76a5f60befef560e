#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/device/wall_clock.h"
#include "foundations/data/variable.h"

namespace brinvale {

class Ticker;

/// The one clock behind every countdown. Give it an object of its own: the first manager moves out
/// of its scene and stays for the whole run, and a later one destroys its object.
class TickerManager : public Component {
public:
    struct Config {
        /// Receives the whole seconds spent in the background, so that countdowns can catch up.
        UintVariable& secondsPaused;
    };
    explicit TickerManager(Config config);

    /// Null until one has been made. A lookup, since the features' many tickers find it as they
    /// start.
    static TickerManager* Instance(Engine& engine);

    void SuscribeTicker(Ticker& ticker);
    void UnsuscribeTicker(Ticker& ticker);
    /// Walks the live list: a ticker that leaves in its tick makes the next miss this one.
    void Tick();

    void OnAppLoosedFocus();
    void OnAppRegainedFocus();

private:
    void OnCreate() override;
    void OnStart() override { RestartTicking(); }

    void RestartTicking();
    Routine TickEverySecond();
    DateTime UtcNow() const;

    UintVariable& secondsPaused;
    std::vector<Ticker*> tickers;
    DateTime onLoosedFocusDate;
    RoutineHandle tickingRoutine;
};

}  // namespace brinvale
