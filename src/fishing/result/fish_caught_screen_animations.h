#pragma once

#include "engine/core/component.h"
#include "foundations/data/variable.h"

namespace brinvale {

class Animator;
class LanguageDictionaryDefinition;
class ParticleEffect;
class StarsBar;
class Text;
class WeightIncremental;

/// When a new record is announced: as the count passes the old one, or once it has ended.
enum class RedRibbonAppearance { ShowAfterLimit, ShowAfterAll };

/// Counts up the weight and the stars of a catch. It sits on the catch screen's root and starts
/// afresh whenever that is activated.
class FishCaughtScreenAnimations : public Component {
public:
    struct Config {
        float animationTime;
        RedRibbonAppearance redRibbonAppearanceMode;
        FloatReference fishWeight;
        UintReference starsRecord;
        UintReference starsNew;
        WeightIncremental& weightIncremental;
        StarsBar& starsBar;
        Text& newStarsCountText;
        Text& additionalStarsText;
        Animator& newRibbonAnimator;
        Animator& starIconAnimator;
        ParticleEffect& waterDrops;
        const LanguageDictionaryDefinition& currentLanguage;
        const GameEvent& fishCaughtAnimationsEndedEvent;
        const GameEvent& notifyDuelTopManagerNewStars;
    };
    explicit FishCaughtScreenAnimations(Config config) : config(config) {}

    void StartStarsBarAnimation();
    /// The final state at once. The ended event is not raised, even if it was about to be.
    void ShowInstantInfo();

    void ShowWaterDrops();
    void HideWaterDrops();
    void PlayNewStarsInDuelSound();

    /// The catch's stars less the previous record.
    int StarsDiff() const { return StarsNew() - StarsRecord(); }

    /// The duel's star sound is due.
    bool newStarsObtainedInDuel = false;

private:
    void OnEnable() override;

    int StarsNew() const;
    int StarsRecord() const;
    Routine Count();
    void ShowCount(int stars);
    void ShowStartOfCount();
    void StartStarIcon();
    void StopStarIcon();
    void NotifyDuelOnce();

    Config config;
    RoutineHandle count;
    bool duelTopManagerHasBeenNotified = false;
};

}  // namespace brinvale
