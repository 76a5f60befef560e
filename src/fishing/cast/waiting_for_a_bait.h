#pragma once

#include "engine/core/component.h"
#include "foundations/data/variable.h"

namespace brinvale {

class LanguageDictionaryDefinition;
class StartCastMessages;
struct SOSettings;

/// Announces the end of the wait: a bite, or none.
class WaitingForABait : public Component {
public:
    struct Config {
        BoolReference bite;
        StartCastMessages& message;
        const LanguageDictionaryDefinition& langDefinition;
        const SOSettings& settings;
    };
    explicit WaitingForABait(Config config) : config(config) {}

    void ShowBaitResults();

private:
    Config config;
};

}  // namespace brinvale
