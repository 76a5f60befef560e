/*
 * Holds an object's local position, rotation and scale, and derives its world place from them on
 * demand. Setters drop the cached matrices of the subtree, and WorldMatrix rebuilds them from the
 * parent down. For an object with a frame, the position is also kept in its placement.
 */
#include "engine/core/scene_object.h"

namespace brinvale {

RectTransform& SceneObject::Frame() {
    if (!frame) {
        frame = std::make_unique<RectTransform>(*this);
        // Replaces the local x and y with those of the default placement; z is kept.
        frame->Refresh();
    }
    return *frame;
}

Vector3 SceneObject::LocalEulerAngles() const {
    return eulerAnglesKnown ? eulerAngles : ToEuler(localRotation);
}

void SceneObject::SetLocalPosition(Vector3 value) {
    // Written back so that the next Refresh arrives at this position instead of undoing it.
    if (frame) frame->placement.position = Vector2(value) - frame->Origin();
    StoreLocalPosition(value);
}

void SceneObject::StoreLocalPosition(Vector3 value) {
    if (std::exchange(localPosition, value) != value) InvalidateWorld();
}

void SceneObject::SetLocalRotation(Quaternion value) {
    localRotation = glm::normalize(value);
    eulerAnglesKnown = false;
    InvalidateWorld();
}

void SceneObject::SetLocalEulerAngles(Vector3 degrees) {
    if (eulerAnglesKnown && degrees == eulerAngles) return;
    SetLocalRotation(FromEuler(degrees));
    // Stored after SetLocalRotation, which forgets the angles. A 370 then reads back as 370.
    eulerAngles = degrees;
    eulerAnglesKnown = true;
}

void SceneObject::SetLocalScale(Vector3 value) {
    if (std::exchange(localScale, value) != value) InvalidateWorld();
}

Quaternion SceneObject::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

// Multiplies axis by axis and takes no account of rotation between the levels.
Vector3 SceneObject::WorldScale() const {
    return parent ? parent->WorldScale() * localScale : localScale;
}

void SceneObject::SetPosition(Vector3 value) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value);
}

void SceneObject::SetRotation(Quaternion value) {
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * value : value);
}

const Matrix4& SceneObject::WorldMatrix() const {
    if (!worldKnown) {
        Matrix4 local = glm::mat4_cast(localRotation);
        // Scaling the rotation's columns applies scale first, then rotation, then translation.
        for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale[axis];
        local[3] = Vector4(localPosition, 1);
        // Asking the parent also fills its cache, so a known matrix implies known ones in all
        // ancestors. InvalidateWorld relies on this to stop early.
        world = parent ? parent->WorldMatrix() * local : local;
        worldKnown = true;
    }
    return world;
}

Vector3 SceneObject::InverseTransformPoint(Vector3 point) const {
    const glm::mat3 axes(WorldMatrix());
    // An object scaled to nothing has no inside to measure in.
    if (glm::determinant(axes) == 0) return Vector3(0);
    // Takes off the translation first, then undoes rotation and scale together.
    return glm::inverse(axes) * (point - Position());
}

void SceneObject::InvalidateWorld() {
    // Below an unknown place, every place is unknown already.
    if (!std::exchange(worldKnown, false)) return;
    for (SceneObject& child : Children()) child.InvalidateWorld();
}

}  // namespace brinvale
