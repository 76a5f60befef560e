/*
 * Counts a weight from one value to another over time and writes it with its unit. Starting only
 * stores the numbers and the clock; OnUpdate does the counting and switches itself off at the
 * total.
 */
#include "fishing/quality/weight_incremental.h"

#include "engine/ui/text.h"
#include "foundations/text/number_formater.h"
#include "model/account/settings.h"

namespace brinvale {

void WeightIncremental::StartIncrementFrom(float startWeight, float finalWeight, float time) {
    initialWeight = startWeight;
    totalWeight = finalWeight;
    animationTime = time;
    startTime = Now();
    animating = true;
}

void WeightIncremental::SetNumberInText(float weight) {
    const WeightUnits units = config.settings.WeightUnits;
    std::string text = NumberFormater::FormatWeightValueIntoString(weight, units);
    // The unit is as small as the fraction.
    text.insert(text.rfind("</size>"), units == WeightUnits::KG ? " KG" : " LBS");
    config.weightText.SetText(text);
}

void WeightIncremental::OnUpdate() {
    if (!animating) return;
    // From 0 to 8 in 2 s, the weight is 2 after 0.5 s. A time of zero or less counts as finished
    // at once.
    const float progress = animationTime > 0 ? (Now() - startTime) / animationTime : 1;
    const float weight = Lerp(initialWeight, totalWeight, progress);
    // The last write uses the total itself, so no rounding from the interpolation remains. A total
    // below the start ends the count on the first update.
    animating = weight < totalWeight;
    SetNumberInText(animating ? weight : totalWeight);
}

}  // namespace brinvale
