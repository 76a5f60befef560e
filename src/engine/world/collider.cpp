/*
 * Casts rays against the colliders listed in the world. Raycast sorts them out by activity and
 * layer, DistanceAlong carries the ray into the collider's own space, and the shape's Enter solves
 * it there. The carried direction is not normalised again, so the distance that Enter finds fits
 * the world ray too.
 */
#include "engine/world/collider.h"

#include "engine/core/engine.h"

namespace brinvale {

Collider::Collider() : listing(GetEngine().world.colliders, this) {}

std::optional<float> Collider::DistanceAlong(const Ray& ray) const {
    const glm::mat3 axes(Object().WorldMatrix());
    // An object scaled to nothing on some axis has no inverse, so no ray hits it.
    if (glm::determinant(axes) == 0) return std::nullopt;
    const glm::mat3 toLocal = glm::inverse(axes);
    return Enter(toLocal * (ray.origin - Object().Position()), toLocal * ray.direction);
}

std::optional<float> BoxCollider::Enter(Vector3 origin, Vector3 direction) const {
    origin -= center;
    float enter = std::numeric_limits<float>::lowest();
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float half = std::abs(size[axis]) / 2;
        // A ray parallel to these two faces misses outright or is not limited by them; dividing by
        // zero is avoided either way.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half) return std::nullopt;
            continue;
        }
        // The face met first lies against the direction: from x = -3 along +1, a box of size 2 is
        // entered at 2 and left at 4.
        const float nearSide = std::copysign(half, -direction[axis]);
        enter = std::max(enter, (nearSide - origin[axis]) / direction[axis]);
        leave = std::min(leave, (-nearSide - origin[axis]) / direction[axis]);
    }
    return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

std::optional<float> SphereCollider::Enter(Vector3 origin, Vector3 direction) const {
    origin -= center;
    const float squaredSpeed = glm::dot(direction, direction);
    const float closest = -glm::dot(origin, direction) / squaredSpeed;
    const Vector3 miss = origin + direction * closest;
    const float inside = radius * radius - glm::dot(miss, miss);
    if (inside < 0) return std::nullopt;
    // Dividing by the squared speed turns half the chord into ray units: radius 5 missed by 3 at
    // speed 2 gives sqrt(16 / 4) = 2.
    const float enter = closest - std::sqrt(inside / squaredSpeed);
    return enter >= 0 ? std::optional(enter) : std::nullopt;
}

std::optional<RayHit> Raycast(Engine& engine, const Ray& ray, float maxDistance, LayerMask layers) {
    std::optional<RayHit> nearest;
    for (const Collider* collider : engine.world.colliders) {
        if (!collider->IsActiveAndEnabled() || !(layers & MaskOf(collider->Object().layer)))
            continue;
        const std::optional<float> distance = collider->DistanceAlong(ray);
        if (!distance || *distance > maxDistance) continue;
        // Lowering the limit leaves only nearer hits to come; at an equal distance the later
        // collider wins.
        maxDistance = *distance;
        nearest = {&collider->Object(), ray.At(*distance), *distance};
    }
    return nearest;
}

}  // namespace brinvale
