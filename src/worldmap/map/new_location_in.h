#pragma once

#include "engine/core/signal.h"
#include "foundations/ticker/ticker.h"

#include <string>

namespace brinvale {

class Animator;
class LanguageDictionaryDefinition;
class Text;
struct LocationsListScriptable;

/// Counts down to the next location's release, in the shared list, and shows the last week of the
/// wait in a small window.
class NewLocationIn : public Ticker {
public:
    static constexpr int SECONDS_IN_A_WEEK = 604800;

    struct Config {
        LocationsListScriptable& locationsList;
        const LanguageDictionaryDefinition& language;
        SceneObject& window;
        Text& remainingTimeText;
        /// Has the flag "shown".
        Animator& animator;
    };
    explicit NewLocationIn(Config config) : config(config) {}

    /// Chooses the last dated location that follows an unlocked one.
    void SetNewLocationTimer();
    void StartCounter() { mustTick = true; }
    void Tick() override;
    void Hide() { SetShown(false); }
    void Unhide() { SetShown(mustTick); }
    void InstantHideWhenFocusLose();

    Signal<> onLateralCounterEndedCounting;

private:
    void SetShown(bool shown);
    void DelayedSetActiveFalse();

    Config config;
    /// By name, since every reply replaces the records.
    std::string locationToBeRelease;
    bool mustTick = false;
};

}  // namespace brinvale
