/*
 * Holds the arithmetic of the tension fight, free of any state. Star count and widths give the
 * zone borders, stars and rod power give the pull, and pull, rest and pointer give the fish's
 * reach per tick. The gauge's drawing and the pointer's logic share the same zones.
 */
#include "fishing/fight/tension_rules.h"

#include <cmath>

namespace brinvale {

// Borders are distances from the middle, and more stars bring them inwards. On a gauge of 1000,
// green ends at 250 for the smallest fish and at 100 for the biggest.
TensionZones TensionZones::For(int stars, float gaugeWidth, float pointerWidth) {
    const float edge = gaugeWidth / 2;
    const auto inFromEdge = [&](float smallFish, float bigFish) {
        return edge - Lerp(smallFish * gaugeWidth, bigFish * gaugeWidth, NormalizedStars(stars));
    };
    return {.green = inFromEdge(0.25f, 0.4f),
            .yellow = inFromEdge(0.166f, 0.266f),
            .orange = inFromEdge(0.083f, 0.133f),
            .red = edge - 0.65f * pointerWidth};
}

TensionBarSections TensionZones::At(float x) const {
    const float distance = std::abs(x);
    // Tested from the outside in; a pointer exactly on a border belongs to the inner zone.
    if (distance > red) return TensionBarSections::Limit;
    if (distance > orange) return TensionBarSections::Red;
    if (distance > yellow) return TensionBarSections::Orange;
    if (distance > green) return TensionBarSections::Yellow;
    return TensionBarSections::Green;
}

float FishPull(int stars, int maxPower) {
    // Guards the division. A ratio of 1 or more also falls through to the rules below.
    if (maxPower > 0) {
        const float ratio = static_cast<float>(stars) / static_cast<float>(maxPower);
        if (ratio < 0.25f) return 8 * ratio;
        if (ratio < 0.5f) return 12 * ratio;
        if (ratio < 0.75f) return 10 * ratio / 0.75f;
        if (ratio < 1) return 14 * ratio;
    }
    if (Overpowers(stars, maxPower)) return 60;
    return static_cast<float>(stars) - static_cast<float>(maxPower) + 14;
}

float PointerValue(float fish, float control) {
    const float weight = control < 10 || control > 90   ? 2
                         : control < 30 || control > 70 ? 1.4f
                                                        : 0.8f;
    // A weighted mean in which an extreme control counts more: fish 50 and control 95 give (50 +
    // 190) / 3 = 80.
    return (fish + weight * control) / (weight + 1);
}

FishReach FishReach::For(float pull, float idle, float pointer) {
    const float base = pull + 0.5f * idle;
    const float factor = pointer < 20 || pointer > 80   ? 1.1f
                         : pointer < 40 || pointer > 60 ? 1.3f
                                                        : 1.5f;
    // Never negative, as a negative exponent would shrink the reach of a control that has just
    // moved.
    const int times = std::max(RoundToInt(idle) - 1, 0);
    const float run = base * std::pow(factor, static_cast<float>(times));
    // Rest drives the fish further out on the pointer's side: pull 4, idle 6 and pointer 55 give a
    // base of 7 and, times 1.5 to the fifth, about 53 upwards. At exactly 50 both ways get the
    // base.
    return {.down = pointer < 50 ? run : base, .up = pointer > 50 ? run : base};
}

}  // namespace brinvale
