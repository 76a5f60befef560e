#pragma once

#include "engine/core/scene_object.h"

namespace brinvale {

/// Follows another object after every frame's updates.
class CopyPosition : public Component {
public:
    struct Config {
        Handle<SceneObject> targetPosition;
        /// Added on every axis each frame, so an axis that is not copied drifts by it.
        Vector3 offset{0};
        bool copyX = true;
        bool copyY = true;
        bool copyZ = true;
    };
    explicit CopyPosition(Config config) : config(std::move(config)) {}

    void SetTargetTransform(SceneObject& target) { config.targetPosition = target; }

private:
    void OnAfterUpdate() override;

    Config config;
};

/// Takes another object's place, rotation and scale once, at the start.
class CopyTransformValues : public Component {
public:
    explicit CopyTransformValues(const SceneObject& targetTransform)
        : targetTransform(targetTransform) {}

private:
    void OnStart() override;

    Handle<const SceneObject> targetTransform;
};

/// Gives one interface element the anchors, position and size of another.
class CopyRectTransformValues : public Component {
public:
    struct Config {
        const RectTransform& originRect;
        RectTransform& targetRect;
    };
    explicit CopyRectTransformValues(Config config) : config(config) {}

    void CopyAndApplyValues();

private:
    Config config;
};

}  // namespace brinvale
