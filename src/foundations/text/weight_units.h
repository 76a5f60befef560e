#pragma once

namespace brinvale {

/// How the player likes weights shown. They always travel in kilograms.
enum class WeightUnits { LBS = 0, KG = 1 };

namespace WeightUnitsConverter {

constexpr float KgToLbs(float kg) {
    return kg / 0.45359236f;
}

}  // namespace WeightUnitsConverter
}  // namespace brinvale
