/*
 * Converts rotations to and from Euler angles in degrees, and builds one from a direction.
 */
#include "engine/maths/maths.h"

namespace brinvale {

Quaternion FromEuler(Vector3 degrees) {
    const Vector3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, Vector3(0, 1, 0)) * glm::angleAxis(angles.x, Vector3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vector3(0, 0, 1));
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can carry the element just past 1, where asin would give NaN.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    // Looking straight up or down, y and z turn about the same axis: give it all to y.
    if (std::abs(sinX) > 0.999999f) {
        return glm::degrees(Vector3(std::asin(sinX), std::atan2(-m[0][2], m[0][0]), 0));
    }
    return glm::degrees(
        Vector3(std::asin(sinX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])));
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3(0)) return {1, 0, 0, 0};
    Vector3 x = Normalized(glm::cross(up, z));
    // With `up` along `forward` the cross product vanishes, so another vector stands in: for z =
    // (0, 1, 0) it is (1, 0, 0), which gives x = (0, 0, 1).
    if (x == Vector3(0)) x = Normalized(glm::cross(Vector3(z.y, z.z, z.x), z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

}  // namespace brinvale
