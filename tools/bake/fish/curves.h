#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "bake/common/color.h"

namespace brinvale::bake {

constexpr float pi = 3.14159265f;

/// A smooth curve through evenly spaced values, for t from 0 to 1.
template <class Value>
Value Spline(const std::vector<Value>& values, float t) {
    const int last = int(values.size()) - 1;
    if (last == 0) return values[0];
    const float place = std::clamp(t, 0.0f, 1.0f) * last;
    const int i = std::min(int(place), last - 1);
    const float f = place - i;
    const Value step = values[i + 1] - values[i];
    const Value leaving = i > 0 ? (values[i + 1] - values[i - 1]) / 2.0f : step;
    const Value arriving = i + 1 < last ? (values[i + 2] - values[i]) / 2.0f : step;
    return values[i] + step * f +
           f * (1 - f) * ((leaving - step) * (1 - f) - (arriving - step) * f);
}

/// Eases from 0 at `from` to 1 at `to`; either may be the greater.
inline float Ramp(float from, float to, float value) {
    const float t = std::clamp((value - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

/// 1 at no distance, easing to 0 at `reach` on either side.
inline float Bump(float distance, float reach) {
    return Ramp(reach, 0, std::abs(distance));
}

/// Lays paint over a colour, as far as the paint's alpha and `cover` allow.
inline void Glaze(Color& color, Color paint, float cover = 1) {
    color = glm::mix(color, Color(glm::vec3(paint), 1), paint.a * cover);
}

inline glm::vec2 Direction(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

}  // namespace brinvale::bake
