/*
 * Converts between world space and the picture for perspective and orthographic views, and tests
 * boxes against the visible volume. It relies on `axes` being orthonormal, so that its transpose
 * is its inverse.
 */
#include "engine/world/view.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/world/mesh.h"

namespace brinvale {

View View::OfScreen(glm::vec2 screenSize) {
    constexpr float reach = 2000;
    // From 2000 units before the canvas to a far plane at 4000, content up to 2000 units either
    // side of its plane is visible.
    return {.position = {screenSize * 0.5f, -reach},
            .orthographic = true,
            .halfSize = screenSize * 0.5f,
            .nearClip = 0,
            .farClip = 2 * reach};
}

glm::mat4 View::ViewProjection() const {
    const glm::vec2 half = HalfSizeAt(nearClip);
    const auto project = orthographic ? glm::orthoLH_NO<float> : glm::frustumLH_NO<float>;
    return project(-half.x, half.x, -half.y, half.y, nearClip, farClip) *
           glm::translate(glm::mat4(glm::transpose(axes)), -position);
}

glm::vec3 View::Project(glm::vec3 point) const {
    const glm::vec3 local = (point - position) * axes;
    // At the viewer's own depth the perspective width is zero, so the middle is returned instead
    // of dividing by it.
    if (!orthographic && local.z == 0) return {0.5f, 0.5f, 0};
    return {glm::vec2(local) / HalfSizeAt(local.z) * 0.5f + 0.5f, local.z};
}

glm::vec3 View::Unproject(glm::vec3 projected) const {
    const glm::vec2 across = (glm::vec2(projected) * 2.f - 1.f) * HalfSizeAt(projected.z);
    return position + axes * glm::vec3(across, projected.z);
}

bool View::Sees(const Bounds& box) const {
    if (box.Empty()) return false;
    const glm::vec3 center = box.Center() - position;
    const glm::vec3 half = box.Size() * 0.5f;
    const auto reaches = [&](glm::vec3 outward, float limit) {
        // Tests the box's corner that lies least far outward, so a box is rejected only when it is
        // wholly beyond the plane.
        return glm::dot(center, outward) - glm::dot(half, glm::abs(outward)) <= limit;
    };
    for (int axis = 0; axis < 2; ++axis) {
        // Perspective side planes pass through the viewer, hence the limit of 0. With a half size
        // of 1, a box at x 7 and depth 5 with half extents of 1 gives 7 - 5 - 2 = 0 and just
        // counts as seen.
        const glm::vec3 lean = orthographic ? glm::vec3(0) : axes[2] * halfSize[axis];
        const float limit = orthographic ? halfSize[axis] : 0;
        if (!reaches(axes[axis] - lean, limit) || !reaches(-axes[axis] - lean, limit)) return false;
    }
    return reaches(axes[2], farClip) && reaches(-axes[2], -nearClip);
}

}  // namespace brinvale
