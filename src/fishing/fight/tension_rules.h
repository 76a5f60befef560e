#pragma once

#include "foundations/data/variable.h"

// The arithmetic of the fight. The reel control, the fish and the pointer are values on a scale of
// 0 to 100, which only the fish may leave.

namespace brinvale {

enum class TensionBarSections { Green, Yellow, Orange, Red, Limit };
using TensionBarSectionVariable = Variable<TensionBarSections>;
using TensionBarSectionReference = Reference<TensionBarSections>;

/// The zones in which the line creaks and the player is warned.
constexpr bool IsStrained(TensionBarSections section) {
    return section == TensionBarSections::Orange || section == TensionBarSections::Red;
}

/// 0 for a fish of one star, 1 for one of a hundred.
constexpr float NormalizedStars(int stars) {
    return InverseLerp(1, 100, static_cast<float>(stars));
}

/// Where each zone ends, as a distance from the gauge's centre. Both halves are alike.
struct TensionZones {
    /// The more stars, the narrower the green.
    static TensionZones For(int stars, float gaugeWidth, float pointerWidth);

    /// A boundary belongs to the zone nearer the middle.
    TensionBarSections At(float x) const;

    float green = 0;
    float yellow = 0;
    float orange = 0;
    float red = 0;
};

/// The size of the fish's random steps.
float FishPull(int stars, int maxPower);

/// Such a fish pulls with all its might, and harder with every tick.
constexpr bool Overpowers(int stars, int maxPower) {
    return std::int64_t{stars} - maxPower >= 10;
}

/// A mean of the two, in which the control weighs more towards its ends.
float PointerValue(float fish, float control);

/// The most that the fish can move each way in one tick.
struct FishReach {
    /// The longer the control has rested, the harder the fish runs for the nearer edge.
    static FishReach For(float pull, float idle, float pointer);

    float down = 0;
    float up = 0;
};

}  // namespace brinvale
