/*
 * Moves the weight freely for one step, then pulls it back to the string's length from the pivot.
 */
#include "fishing/tackle/rod/pendulum.h"

#include "engine/core/scene_object.h"

namespace brinvale {
namespace {

constexpr Vector3 up{0, 1, 0};
constexpr float gravity = 14;
constexpr float drag = 4;
/// A longer step would throw the weight over the top.
constexpr float longestStep = 1.0f / 20;

}  // namespace

void Pendulum::OnEnable() {
    velocity = Vector3(0);
    Object().SetPosition(config.pivot.Position() - up * config.length);
}

void Pendulum::OnAfterUpdate() {
    const float seconds = std::min(DeltaTime(), longestStep);
    // A step of 0 would divide by zero below.
    if (seconds <= 0) return;
    const Vector3 pivot = config.pivot.Position();
    const Vector3 from = Object().Position();
    velocity = velocity * std::exp(-drag * seconds) - up * gravity * seconds;

    const Vector3 string = Normalized(pivot - (from + velocity * seconds));
    const Vector3 to = pivot - string * config.length;
    // Taken from the way really covered, so the string's pull and the pivot's movement carry into
    // the next step.
    velocity = (to - from) / seconds;
    Object().SetPosition(to);
    Object().SetRotation(Quaternion(up, string));
}

}  // namespace brinvale
