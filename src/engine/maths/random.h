#pragma once

#include "engine/maths/maths.h"

#include <cstdint>

namespace brinvale {

/// A seeded random source that gives the same numbers on every machine.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : state(seed) {}

    /// From 0 up to 1.
    float Value();
    float Range(float min, float max);
    /// `max` itself is never drawn, unless the range is empty.
    int Range(int min, int max);
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();

private:
    std::uint64_t Next();
    template <class Vector>
    Vector InsideUnitBall();

    std::uint64_t state;
};

}  // namespace brinvale
