/*
 * Turns a table of poses into a clip, column by column: each property gets a curve whose inner
 * keys take their slopes from the rows on either side.
 */
#include "fishing/tackle/keyed_clip.h"

namespace brinvale {
namespace {

// The harmonic mean of the neighbouring slopes never carries the curve past a key.
Curve Flowing(std::vector<Curve::Key> keys) {
    // Two neighbouring rows with the same time would divide by zero.
    const auto slope = [&](size_t from) {
        return (keys[from + 1].value - keys[from].value) / (keys[from + 1].time - keys[from].time);
    };
    for (size_t i = 1; i + 1 < keys.size(); ++i) {
        // Slopes of 1 and 3 give 2 * 3 / 4 = 1.5, below their plain mean of 2.
        const float before = slope(i - 1), after = slope(i);
        if (before * after <= 0) continue;
        keys[i].inSlope = keys[i].outSlope = 2 * before * after / (before + after);
    }
    return Curve(std::move(keys));
}

}  // namespace

Clip KeyedClip(const std::vector<Property>& properties, const Poses& poses,
               std::vector<Clip::Event> events) {
    Clip clip{.events = std::move(events)};
    for (size_t column = 0; column < properties.size(); ++column) {
        std::vector<Curve::Key> keys;
        // A row that is too short throws here; surplus values are ignored.
        for (const auto& pose : poses) keys.push_back({pose.at(0), pose.at(column + 1)});
        clip.tracks.push_back({properties[column], Flowing(std::move(keys))});
    }
    return clip;
}

Clip Looped(Clip clip) {
    clip.loop = true;
    return clip;
}

}  // namespace brinvale
