#pragma once

#include "engine/maths/curve.h"

#include <functional>
#include <vector>

namespace brinvale {

class SceneObject;

/// One number that a clip can write.
struct Property {
    std::function<float()> get;
    std::function<void(float)> set;
};

/// The usual properties. What they refer to must live as long as the animator.
namespace property {
enum Axis { X, Y, Z };

Property Field(float& field);
Property LocalPosition(SceneObject& object, Axis axis);
Property AnchoredPosition(SceneObject& object, Axis axis);
Property EulerAngle(SceneObject& object, Axis axis);
Property Scale(SceneObject& object, Axis axis);
/// All three axes alike.
Property Scale(SceneObject& object);
/// Active from 0.5 up.
Property Active(SceneObject& object);

/// `property::Of(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)`
template <class T, class Getter, class Setter>
Property Of(T& target, Getter get, Setter set) {
    return {[&target, get] { return (target.*get)(); },
            [&target, set](float value) { (target.*set)(value); }};
}
}  // namespace property

/// What an animator plays in one state. Times are in seconds.
struct Clip {
    struct Track {
        Property property;
        Curve curve;
    };
    /// Fires once each time the clip passes it, however long the frame.
    struct Event {
        float time;
        std::function<void()> action;
    };

    std::vector<Track> tracks;
    std::vector<Event> events;
    /// For what tracks cannot say, such as a skeleton: called with the time in the clip.
    std::function<void(float)> sample;
    /// At least; the last key or event may make it longer.
    float length = 0;
    bool loop = false;
};

}  // namespace brinvale
