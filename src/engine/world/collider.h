#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/maths/maths.h"
#include "engine/world/lighting.h"
#include "engine/world/view.h"
#include "engine/world/world.h"

namespace brinvale {

/// A solid that rays can hit, measured in its object's own space.
class Collider : public Component {
public:
    Collider();

    /// How far along the ray it is entered. A ray that starts inside does not hit it.
    std::optional<float> DistanceAlong(const Ray& ray) const;

private:
    /// The direction is scaled with the object, so the result stays a world distance.
    virtual std::optional<float> Enter(Vector3 origin, Vector3 direction) const = 0;

    Listing<Collider> listing;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vector3 size = Vector3(1), Vector3 center = Vector3(0))
        : size(size), center(center) {}

    Vector3 size;
    Vector3 center;

private:
    std::optional<float> Enter(Vector3 origin, Vector3 direction) const override;
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vector3 center = Vector3(0))
        : radius(radius), center(center) {}

    float radius;
    Vector3 center;

private:
    std::optional<float> Enter(Vector3 origin, Vector3 direction) const override;
};

struct RayHit {
    SceneObject* object;
    Vector3 point;
    float distance;
};

/// The nearest active collider that the ray meets.
std::optional<RayHit> Raycast(Engine& engine, const Ray& ray,
                              float maxDistance = std::numeric_limits<float>::max(),
                              LayerMask layers = allLayers);

}  // namespace brinvale
