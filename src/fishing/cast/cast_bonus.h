#pragma once

#include "engine/core/component.h"
#include "foundations/data/variable.h"

namespace brinvale {

class Animator;
class LanguageDictionaryDefinition;
class Text;
struct LocationFishList;
struct LocationsListScriptable;

enum class ShowBonusAnimation { Type1, Type2, Random };

/// Praises a good cast, waits out the server's delay, and tells whether a fish bites.
class CastBonus : public Component {
public:
    struct Config {
        Animator& anim;
        /// Apart from `anim`, since the reply comes while the praise still shows.
        Animator& waitAnim;
        ShowBonusAnimation animType;
        Text& bonusText;
        Text& chancesOnBigFishText;
        const LanguageDictionaryDefinition& languageDictionary;

        IntReference chanceOnBiggerFish;
        IntReference delay;
        BoolReference biteOrNot;
        const LocationFishList& fishList;
        const LocationsListScriptable& locationList;

        const GameEvent& delayFinishedEvent;
        const GameEvent& biteEvent;
        const GameEvent& noBiteEvent;
        const GameEvent* onExplainerMustOpen = nullptr;
    };
    explicit CastBonus(Config config) : config(config) {}

    void Show();
    void ShowDelay();
    /// Called by the end of the wait clip.
    void DelayEnded();

private:
    void TriggerShowAnimation();

    Config config;
};

}  // namespace brinvale
