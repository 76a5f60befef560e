/*
 * Drives the feedback that follows a fish's research: the screen opens with the fish's name and
 * new level, its best stars and weight count up from the old figures to the new, and the fish
 * swells. Both effects advance frame by frame behind a flag, so nothing moves until their start
 * methods are called. The figures are read from the world map data, which must hold the results by
 * then.
 */
#include "worldmap/lab/fish_researched_screen.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "foundations/foundation_data.h"
#include "foundations/kit/indicators.h"
#include "foundations/text/number_formater.h"
#include "model/account/account_data.h"
#include "model/worldmap/worldmap_data.h"
#include "worldmap/lab/fish_lab_research_screen.h"

namespace brinvale {

void FishResearchedGrowEffect::SetParameters(float initial, float final, SceneObject& transform) {
    initialScale = initial;
    finalScale = final;
    // The target is the larger of 1.3 times the old scale and the new scale: going from 1.0 to 1.1
    // heads for 1.3, going from 1.0 to 1.5 heads for 1.5.
    biggerScale = std::max(1.3f * initial, final);
    fishTransform = transform;
}

void FishResearchedGrowEffect::StartAnimation() {
    growing = true;
    timer = 0;
    currentScale = initialScale;
}

void FishResearchedGrowEffect::OnUpdate() {
    if (!growing || !fishTransform) return;
    timer += DeltaTime();
    // Closes a share of the remaining gap, twice the frame time, so a frame of 0.1 s covers a
    // fifth of it. The cap at 1 keeps a very long frame from overshooting.
    currentScale += (biggerScale - currentScale) * std::min(1.0f, 2 * DeltaTime());
    fishTransform->SetLocalScale(currentScale);
    if (timer >= duration) growing = false;
}

// Puts the old record back on display and drops a count that was still running when the screen was
// closed.
void FishResearchScreenAnimations::OnEnable() {
    const WorldMapData& world = config.data.worldmap;
    config.starsFill.SetProgress(static_cast<float>(world.previousFishMaxStars.Value) /
                                 starsPerFish);
    ShowWeight(world.previousFishMaxWeight.Value);
    ShowStars(world.previousFishMaxStars.Value);
    animating = false;
}

void FishResearchScreenAnimations::StartStarsAndWeightAnimation() {
    startTime = GetEngine().clock.Now();
    animating = true;
}

void FishResearchScreenAnimations::OnUpdate() {
    if (!animating) return;
    const WorldMapData& world = config.data.worldmap;
    const float from = static_cast<float>(world.previousFishMaxStars.Value);
    const float to = static_cast<float>(world.newFishMaxStars.Value);
    // Halfway through a count from 20 to 60 stars, the text reads 40 and the bar stands at 0.4.
    const float t = std::clamp(
        static_cast<float>(GetEngine().clock.Now() - startTime) / config.animationTime, 0.0f, 1.0f);
    const float stars = from + (to - from) * t;
    ShowStars(static_cast<int>(std::lround(stars)));
    config.starsFill.SetProgress(stars / starsPerFish);
    ShowWeight(world.previousFishMaxWeight.Value +
               (world.newFishMaxWight.Value - world.previousFishMaxWeight.Value) * t);
    if (stars < to && t < 1) return;
    ShowStars(world.newFishMaxStars.Value);
    // Cleared before the signal, so a handler may start another count.
    animating = false;
    onFishReserchedAnimationEnded.Invoke();
    config.animator.SetTrigger("show_g_b");
}

void FishResearchScreenAnimations::ShowStars(int stars) {
    config.starsText.SetText(config.data.foundation.language.Format(
        stars == 1 ? DictionaryKeys::fish_caught_new_stars_one_star_format
                   : DictionaryKeys::fish_caught_new_stars_format,
        stars));
}

void FishResearchScreenAnimations::ShowWeight(float kilograms) {
    const WeightUnits units = config.data.account.playerSettings.WeightUnits;
    config.weightText.SetText(NumberFormater::FormatWeightValueIntoString(kilograms, units) +
                              (units == WeightUnits::KG ? " KG" : " LBS"));
}

void FishResearchScreenAnimations::ProceedButtonPressed() {
    // A second press replaces the pending call and starts the delay anew.
    CancelCall(hiding);
    hiding = CallAfter(0.3f, [this] {
        config.animator.Rebind();
        Object().SetActive(false);
    });
}

void FishResearchedScreen::StartAnimation() {
    const WorldMapData& world = config.data.worldmap;
    const auto& language = config.data.foundation.language;
    config.fishNameText.SetText(language.GetTranslation("fish_" + world.fishResearchedName.Value));
    config.levelText.SetText(language.Format(DictionaryKeys::fish_researched_level,
                                             NumberFormater::Format(world.newFishLevel.Value)));
    config.screen.SetActive(true);
    config.animator.SetTrigger("show");
}

}  // namespace brinvale
