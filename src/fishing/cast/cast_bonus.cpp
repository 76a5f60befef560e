/*
 * Carries a cast from its praise to its outcome. Show puts up the praise, ShowDelay starts a wait
 * clip timed to the server's delay, and the end of that clip calls DelayEnded, which raises the
 * bite, the lack of one, or the beginner's explainer.
 */
#include "fishing/cast/cast_bonus.h"

#include "engine/animation/animator.h"
#include "engine/maths/random.h"
#include "engine/ui/text.h"
#include "fishing/cast/cast_indicator.h"
#include "foundations/language/language_dictionary_definition.h"
#include "model/worldmap/location_fish_list.h"
#include "model/worldmap/locations.h"
#include "services/first_time.h"

namespace brinvale {

void CastBonus::Show() {
    const int bonus = config.chanceOnBiggerFish;
    // Only the two exact bonuses have a text, so a miss, which scores 0, shows nothing.
    if (bonus != CastIndicator::niceBonus && bonus != CastIndicator::perfectBonus) return;

    const LanguageDictionaryDefinition& language = config.languageDictionary;
    config.bonusText.SetText(language.GetTranslation(bonus == CastIndicator::niceBonus
                                                         ? DictionaryKeys::cast_bonus_nice
                                                         : DictionaryKeys::cast_bonus_perfect));
    config.chancesOnBigFishText.SetText(
        language.Format(DictionaryKeys::cast_bonus_bigger_fish_lbl, bonus));
    TriggerShowAnimation();
}

void CastBonus::TriggerShowAnimation() {
    const bool first = config.animType == ShowBonusAnimation::Random
                           ? Random().Range(0, 2) == 0
                           : config.animType == ShowBonusAnimation::Type1;
    config.anim.SetTrigger(first ? "show1" : "show2");
}

void CastBonus::ShowDelay() {
    // A shorter delay would play the clip backwards, and the wait would never end.
    const int delay = std::max(config.delay.Value(), 1);
    // The clip is one second long, so this speed makes it last half a second less than the delay:
    // a delay of 3 gives 1 / 2.5 = 0.4, and the clip takes 2.5 seconds.
    config.waitAnim.SetFloat("waiting_speed", 1 / (static_cast<float>(delay) - 0.5f));
    config.waitAnim.SetTrigger("wait_for_a_bait");
}

void CastBonus::DelayEnded() {
    const bool bite = config.biteOrNot;
    const bool beginner =
        config.fishList.totalCaught == 0 && config.locationList.UnlockedLocations() == 1;
    // The stored flag is asked for last, so only a beginner's bite gets as far as it. The bite
    // event is then left to the explainer, which raises it on closing.
    if (bite && beginner && FirstTimeOnDevice(Prefs(), "explainerShowedFirstTime"))
        return RaiseIfSet(config.onExplainerMustOpen);

    config.delayFinishedEvent.Raise();
    (bite ? config.biteEvent : config.noBiteEvent).Raise();
}

}  // namespace brinvale
