#pragma once

#include "engine/core/component.h"

namespace brinvale {

class Camera;

/// Turns a camera into a small orthographic inset in the lower-left corner.
class OrtographicCameraFiter : public Component {
public:
    explicit OrtographicCameraFiter(Camera& camera) : camera(camera) {}

private:
    void OnStart() override;

    Camera& camera;
};

/// Makes its orthographic camera show the same width of the world on every screen.
class OrtographicCameraSizeAdaptWithAspectRatio : public Component {
public:
    explicit OrtographicCameraSizeAdaptWithAspectRatio(float horizontalResolution = 36)
        : horizontalResolution(horizontalResolution) {}

    void CalculateAspect();

private:
    void OnCreate() override { CalculateAspect(); }

    float horizontalResolution;
};

}  // namespace brinvale
