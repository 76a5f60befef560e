/*
 * Runs the fish's hit points through a battle and shows them. FishHp changes the value in each
 * frame of the battle, writes its share of the full amount beside it, and raises the catch when
 * nothing is left. The bar and the splashes read those variables on their own updates, so they
 * need no call from FishHp.
 */
#include "fishing/fight/fish_hp.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "engine/world/particle_effect.h"
#include "foundations/kit/indicators.h"
#include "foundations/language/language_dictionary_definition.h"

namespace brinvale {

void FishHp::StartBattle() {
    fullFishHp = config.fishHp.Value;
    config.fishHp_normalized.SetValue(fullFishHp == 0 ? 0 : 1);
    battling = true;
}

void FishHp::FishCatched() {
    config.fishHp.SetValue(0);
    config.fishHp_normalized.SetValue(0);
    config.onFishCatched.Raise();
}

void FishHp::OnUpdate() {
    if (!battling) return;
    if (fullFishHp == 0) Log("FULL FISH HP = 0");

    // Whatever the zone, the fish regains a point a second.
    const float hp = config.fishHp.Value + DeltaTime() - config.fishHp_variation(DeltaTime());
    // Checked before the value is stored, so no negative amount is written. FishCatched leaves
    // battling set: a listener has to call EndBattle, or the next frame carries on with the fight.
    if (hp <= 0) return FishCatched();

    // Capped at what the fish had when the battle began.
    config.fishHp.SetValue(std::min(hp, fullFishHp));
    config.fishHp_normalized.SetValue(InverseLerp(0, fullFishHp, config.fishHp.Value));
}

void Fish_Hp_Bar::FadeIn() {
    showingHpBar = true;
    shownHp.reset();
    Show();
    config.anim.SetTrigger("fadeIn");
}

void Fish_Hp_Bar::FadeOut() {
    // A fish can escape before the bar has appeared.
    if (!std::exchange(showingHpBar, false)) return;
    // OnUpdate no longer refreshes the bar, so the final value has to be put on it here.
    Show();
    config.anim.SetTrigger("fadeOut");
}

void Fish_Hp_Bar::OnUpdate() {
    if (showingHpBar) Show();
}

void Fish_Hp_Bar::Show() {
    config.fill.SetProgress(config.fishHp_normalized);
    const float whole = std::trunc(config.fishHp.Value());
    // The text is formatted again when the whole number changes: going from 12.7 to 12.3 leaves
    // "12" alone. FadeIn empties shownHp, so a new fight writes the text even if the number is the
    // same.
    if (std::exchange(shownHp, whole) == whole) return;
    config.hpValue.SetText(config.currentLanguage.Format(DictionaryKeys::hp_bar_display_format,
                                                         static_cast<std::int64_t>(whole)));
}

void ActivateSplashesWithHp::OnUpdate() {
    if (config.hpFish_normalized > 0.35f) {
        config.particles.Stop();
    } else if (!config.particles.IsPlaying()) {
        // Started when not already playing, so a running effect is not asked to play again in each
        // frame.
        config.particles.Play();
    }
}

}  // namespace brinvale
