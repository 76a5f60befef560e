/*
 * Finds the main camera and turns points from the world to the screen and back. Both directions go
 * through the same pixel rectangle and view, which are worked out anew at each call, so a changed
 * setting or target counts at once. The view deals in shares of the picture, which the rectangle
 * scales and shifts into pixels.
 */
#include "engine/world/camera.h"

#include "engine/core/engine.h"

namespace brinvale {

Camera::Camera(Config config)
    : CameraSettings(std::move(config)), listing(GetEngine().world.cameras, this) {}

Camera* Camera::Main(Engine& engine) {
    Camera* found = nullptr;
    for (Camera* camera : engine.world.cameras) {
        if (!camera->isMain || camera->Object().IsDoomed()) continue;
        if (camera->IsActiveAndEnabled()) return camera;
        // Kept as a fallback only, since an active main camera may still follow in the list.
        if (!found) found = camera;
    }
    return found;
}

Rect Camera::PixelRect() const {
    const Vector2 size = target ? Vector2(target->width, target->height) : GetEngine().ScreenSize();
    return {viewport.min * size, viewport.max * size};
}

View Camera::CurrentView() const {
    const Rect pixels = PixelRect();
    // In perspective this is the half height at distance 1: 60 degrees give tan(30°), about 0.577,
    // and 1600 by 900 pixels then a half width of about 1.026.
    const float halfHeight =
        orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView) / 2);
    return {.position = Object().Position(),
            .axes = glm::mat3_cast(Object().Rotation()),
            .orthographic = orthographic,
            .halfSize = {halfHeight * pixels.Width() / pixels.Height(), halfHeight},
            .nearClip = nearClip,
            .farClip = farClip};
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    const Rect pixels = PixelRect();
    const Vector3 projected = CurrentView().Project(point);
    return {pixels.min + Vector2(projected) * pixels.Size(), projected.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const {
    const Rect pixels = PixelRect();
    return CurrentView().Unproject(
        {(Vector2(screenPoint) - pixels.min) / pixels.Size(), screenPoint.z});
}

Ray Camera::ScreenPointToRay(Vector2 screenPoint) const {
    const Vector3 origin = ScreenToWorldPoint({screenPoint, nearClip});
    // Taking the direction from two unprojected points serves both projections, but the two clip
    // distances must differ.
    return {origin, Normalized(ScreenToWorldPoint({screenPoint, farClip}) - origin)};
}

TexturePtr BlankTexture(int width, int height) {
    auto texture = std::make_shared<Texture>();
    texture->width = width;
    texture->height = height;
    return texture;
}

}  // namespace brinvale
