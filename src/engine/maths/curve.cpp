/*
 * Fills in slopes at the keys and evaluates the cubic that they and the values define. Linear and
 * Smooth only set slopes; the interpolation is all in Evaluate, which searches by halves and so
 * needs the keys in ascending time order.
 */
#include "engine/maths/curve.h"

#include <algorithm>

namespace brinvale {
namespace {

float Slope(const Curve::Key& from, const Curve::Key& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

}  // namespace

Curve Curve::Linear(std::vector<Key> keys) {
    for (std::size_t i = 1; i < keys.size(); ++i) {
        keys[i - 1].outSlope = keys[i].inSlope = Slope(keys[i - 1], keys[i]);
    }
    return Curve(std::move(keys));
}

Curve Curve::Smooth(std::vector<Key> keys) {
    for (std::size_t i = 1; i + 1 < keys.size(); ++i) {
        keys[i].inSlope = keys[i].outSlope = Slope(keys[i - 1], keys[i + 1]);
    }
    return Curve(std::move(keys));
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Finds the first key later than `time`, so `span` is above 0 even where keys share a time;
    // the last of those then counts.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Key& from = *(next - 1);
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.outSlope * rest - next->inSlope * t);
}

}  // namespace brinvale
