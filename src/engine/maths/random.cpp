/*
 * Draws every number from one 64-bit state that Next moves on by a constant, so the number of
 * earlier draws decides what comes next.
 */
#include "engine/maths/random.h"

namespace brinvale {

// SplitMix64.
std::uint64_t RandomSource::Next() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

float RandomSource::Value() {
    // A float holds 24 bits exactly, so the largest result is 16777215 / 16777216, still below 1.
    return static_cast<float>(Next() >> 40) / (1 << 24);
}

float RandomSource::Range(float min, float max) {
    return Lerp(min, max, Value());
}

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    // Subtracting in 64 bits keeps the widest int range from overflowing.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

template <class Vector>
Vector RandomSource::InsideUnitBall() {
    Vector point(0);
    // Points outside the ball are drawn again, so the number of draws varies.
    do {
        for (int axis = 0; axis < Vector::length(); ++axis) point[axis] = Range(-1.0f, 1.0f);
    } while (glm::dot(point, point) > 1);
    return point;
}

Vector2 RandomSource::InsideUnitCircle() {
    return InsideUnitBall<Vector2>();
}

Vector3 RandomSource::InsideUnitSphere() {
    return InsideUnitBall<Vector3>();
}

}  // namespace brinvale
