#include "foundations/layout/camera_fitting.h"

#include "engine/core/engine.h"
#include "engine/world/camera.h"

namespace brinvale {

void OrtographicCameraFiter::OnStart() {
    camera.SetEnabled(true);
    camera.orthographic = true;
    camera.orthographicSize = 5;
    camera.viewport = {{0, 0}, {0.4f, 0.4f}};
}

void OrtographicCameraSizeAdaptWithAspectRatio::CalculateAspect() {
    auto& camera = Object().Get<Camera>();
    const Vector2 view = GetEngine().ScreenSize() * camera.viewport.Size();
    camera.orthographicSize = horizontalResolution / (2 * view.x / view.y);
}

}  // namespace brinvale
