#pragma once

#include "engine/core/component.h"
#include "foundations/language/dictionary_keys.h"

namespace brinvale {

class LanguageDictionaryDefinition;
class Text;

/// The phase countdown of the matchmaking screen: whole seconds, once a second, down to zero.
class MatchmakingRemainingSecondsTimer : public Component {
public:
    struct Config {
        Text& remainingSecondsTxt;
        Text& description;
        const LanguageDictionaryDefinition& language;
    };
    explicit MatchmakingRemainingSecondsTimer(Config config) : config(config) {}

    void SetTimeLeftAndStart(int seconds);
    /// Starts the countdown only when it is not running.
    void JustSetTimeLeft(int seconds);
    void StopTimer();
    void HideTimerSecondsCounter();
    void SetDescription(DictionaryKeys key);

    bool IsTicking() const { return isTicking; }
    int RemainingTime() const { return remainingTime; }

private:
    void Start();
    void Show();
    void Step();

    Config config;
    int remainingTime = 0;
    bool isTicking = false;
    CallId step{};
};

}  // namespace brinvale
