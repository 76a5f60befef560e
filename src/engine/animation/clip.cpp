/*
 * Builds the getter and setter pairs through which a clip reads and writes one number of an
 * object. Each pair captures its target by reference and asks it anew on every call, so nothing is
 * cached. The vector properties share one helper that narrows whole-vector accessors to a single
 * axis.
 */
#include "engine/animation/clip.h"

#include "engine/core/scene_object.h"

namespace brinvale::property {
namespace {

template <class Target, class Vector>
Property OneAxis(Target& target, Vector (Target::*get)() const, void (Target::*set)(Vector),
                 Axis axis) {
    return {[&target, get, axis] { return (target.*get)()[axis]; },
            [&target, get, set, axis](float value) {
                // The setter takes the whole vector, so the other axes are read just before the
                // write; tracks on X and Y of one object thus keep each other's values.
                Vector all = (target.*get)();
                all[axis] = value;
                (target.*set)(all);
            }};
}

}  // namespace

Property Field(float& field) {
    return {[&field] { return field; }, [&field](float value) { field = value; }};
}

Property LocalPosition(SceneObject& object, Axis axis) {
    return OneAxis(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, axis);
}

Property AnchoredPosition(SceneObject& object, Axis axis) {
    // The frame is looked up once, here; the property then refers to it and not to the object.
    return OneAxis(object.Frame(), &RectTransform::AnchoredPosition,
                   &RectTransform::SetAnchoredPosition, axis);
}

Property EulerAngle(SceneObject& object, Axis axis) {
    return OneAxis(object, &SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles, axis);
}

Property Scale(SceneObject& object, Axis axis) {
    return OneAxis(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, axis);
}

Property Scale(SceneObject& object) {
    return {[&object] { return object.LocalScale().x; },
            [&object](float value) { object.SetLocalScale(value); }};
}

Property Active(SceneObject& object) {
    return {[&object] { return object.IsActive() ? 1.0f : 0.0f; },
            [&object](float value) { object.SetActive(value >= 0.5f); }};
}

}  // namespace brinvale::property
