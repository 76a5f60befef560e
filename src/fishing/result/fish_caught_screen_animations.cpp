/*
 * Animates the numbers of the catch screen: weight, star bar, star count and ribbon.
 * StartStarsBarAnimation starts them together with one shared duration, and Count raises the event
 * for their end. ShowInstantInfo stops them all and writes the final values instead; as it stops
 * Count too, that event is then not raised. The duel is notified by whichever of the two runs
 * first, once for each time the component is enabled.
 */
#include "fishing/result/fish_caught_screen_animations.h"

#include "economy/currency/star_count_text.h"
#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "engine/world/particle_effect.h"
#include "fishing/quality/stars_bar.h"
#include "fishing/quality/weight_incremental.h"
#include "foundations/language/language_dictionary_definition.h"
#include "foundations/sound/sound_manager.h"

namespace brinvale {
namespace {

constexpr float secondsToAdmireRibbon = 1;

// Far beyond any real record, and small enough for differences and floats to stay exact.
int Points(std::uint32_t stars) {
    // The limit is applied before the cast, so a huge unsigned value cannot turn into a negative
    // int.
    return static_cast<int>(std::min<std::uint32_t>(stars, 1'000'000));
}

}  // namespace

void FishCaughtScreenAnimations::OnEnable() {
    ShowStartOfCount();
    config.weightIncremental.SetNumberInText(0);
    StopStarIcon();
    // Allows one new duel notice for the next catch.
    duelTopManagerHasBeenNotified = false;
}

void FishCaughtScreenAnimations::StartStarsBarAnimation() {
    NotifyDuelOnce();
    // Puts the bar and the count back to zero before the routines start, so a repeated start shows
    // nothing of the last run.
    ShowStartOfCount();
    config.weightIncremental.StartIncrement(config.fishWeight, config.animationTime);
    config.starsBar.StartNewRecordAnimation(config.animationTime, StarsNew());
    // An earlier count would go on writing the same texts and raise the end event a second time.
    count.Stop();
    count = StartRoutine(Count());
}

void FishCaughtScreenAnimations::ShowInstantInfo() {
    // Each animation is stopped before its final value is written; one still running would
    // overwrite that value on a later frame.
    count.Stop();
    StopStarIcon();
    config.weightIncremental.StopIncrement();
    config.weightIncremental.SetNumberInText(config.fishWeight);
    config.starsBar.StopNewRecordAnimationRoutine();
    config.starsBar.SetPreviousRecord(StarsRecord());
    config.starsBar.SetNewRecord(StarsNew(), false);
    ShowCount(StarsNew());
    if (StarsDiff() > 0) config.newRibbonAnimator.SetTrigger("show");
    NotifyDuelOnce();
}

void FishCaughtScreenAnimations::ShowWaterDrops() {
    config.waterDrops.Play();
}

void FishCaughtScreenAnimations::HideWaterDrops() {
    config.waterDrops.Stop();
    config.waterDrops.Clear();
}

void FishCaughtScreenAnimations::PlayNewStarsInDuelSound() {
    // Reading the flag also clears it, so the sound plays once for each time the flag is raised.
    if (std::exchange(newStarsObtainedInDuel, false)) PlaySfx(SfxKeys::sfx_055_duel_star);
}

int FishCaughtScreenAnimations::StarsNew() const {
    return Points(config.starsNew);
}

int FishCaughtScreenAnimations::StarsRecord() const {
    return Points(config.starsRecord);
}

Routine FishCaughtScreenAnimations::Count() {
    const bool ribbonWaits = config.redRibbonAppearanceMode == RedRibbonAppearance::ShowAfterAll;
    const float startTime = Now();
    const auto total = static_cast<float>(StarsNew());
    bool ribbonShown = false;
    float counted = 0;
    // The body runs at least once, so a catch worth 0 stars still writes its count and reaches the
    // end event.
    do {
        co_await NextFrame();
        // With 40 stars over 2 s, the count is 10 after 0.5 s.
        counted = Lerp(0, total, (Now() - startTime) / config.animationTime);
        const int stars = RoundToInt(counted);
        ShowCount(stars);
        // With a record of 8, the ribbon appears when the rounded count reaches 9. The exchange
        // stands last, so the flag is set only when the other conditions hold and the trigger
        // fires just once.
        if (stars > StarsRecord() && !ribbonWaits && !std::exchange(ribbonShown, true)) {
            config.newRibbonAnimator.SetTrigger("show");
            StartStarIcon();
        }
    } while (counted < total);

    StopStarIcon();
    // In this mode the ribbon waits for the finished count and appears only for a gain. The end
    // event then comes a second later.
    if (ribbonWaits && StarsDiff() > 0) {
        config.newRibbonAnimator.SetTrigger("show");
        co_await Seconds(secondsToAdmireRibbon);
    }
    config.fishCaughtAnimationsEndedEvent.Raise();
}

// The gain is on the ribbon, so it is seen only once it is above zero.
void FishCaughtScreenAnimations::ShowCount(int stars) {
    config.newStarsCountText.SetText(StarCountText(config.currentLanguage, stars));
    // Below the record the number is negative: a count of 5 against a record of 12 gives "+-7".
    config.additionalStarsText.SetText("+" + std::to_string(stars - StarsRecord()));
}

void FishCaughtScreenAnimations::ShowStartOfCount() {
    config.starsBar.SetPreviousRecord(StarsRecord());
    config.starsBar.SetNewRecord(0, false);
    ShowCount(0);
}

void FishCaughtScreenAnimations::StartStarIcon() {
    const float gainPerSecond = static_cast<float>(StarsDiff()) / config.animationTime;
    // The icon bounces faster for a quicker gain, within limits: 12 stars over 4 s give 3, while
    // 30 over 2 s would give 15 and are held at 5.
    config.starIconAnimator.SetFloat("bounce_speed", std::clamp(gainPerSecond, 1.0f, 5.0f));
    config.starIconAnimator.SetEnabled(true);
}

void FishCaughtScreenAnimations::StopStarIcon() {
    config.starIconAnimator.SetEnabled(false);
    // Or it would freeze in the middle of a bounce.
    config.starIconAnimator.Rebind();
}

void FishCaughtScreenAnimations::NotifyDuelOnce() {
    // Tests and sets the flag in one step, so later calls raise nothing until OnEnable clears it.
    if (!std::exchange(duelTopManagerHasBeenNotified, true))
        config.notifyDuelTopManagerNewStars.Raise();
}

}  // namespace brinvale
