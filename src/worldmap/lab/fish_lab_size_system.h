#pragma once

namespace brinvale {

/// How large a researched fish is shown: heavy fish grow quickly at first, then ever more slowly.
class FishLabSizeSystem {
public:
    FishLabSizeSystem(float minScale, float maxScale) : minScale(minScale), maxScale(maxScale) {}

    /// From the smallest scale at 0 kg to the largest at 1000 kg and beyond.
    float GetScale(float kilograms) const;
    /// The curve's value, 0 to 1.
    static float Curve(float kilograms);

private:
    float minScale;
    float maxScale;
};

}  // namespace brinvale
