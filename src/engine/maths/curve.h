#pragma once

#include <initializer_list>
#include <vector>

namespace brinvale {

/// A value over time, through keyframes. It holds its end values outside them.
class Curve {
public:
    /// Slopes left at 0 ease into and out of the key.
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : keys(keys) {}
    explicit Curve(std::vector<Key> keys) : keys(std::move(keys)) {}

    static Curve Constant(float value) { return {{0, value}}; }
    /// Straight lines between the keys.
    static Curve Linear(std::vector<Key> keys);
    static Curve Linear() { return Linear({{0, 0}, {1, 1}}); }
    /// Passes through the inner keys without stopping at them.
    static Curve Smooth(std::vector<Key> keys);
    static Curve EaseInOut() { return {{0, 0}, {1, 1}}; }
    static Curve EaseIn() { return {{0, 0}, {1, 1, 2, 2}}; }
    static Curve EaseOut() { return {{0, 0, 2, 2}, {1, 1}}; }

    float Evaluate(float time) const;
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

private:
    std::vector<Key> keys;
};

}  // namespace brinvale
