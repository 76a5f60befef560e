#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/graphics/texture.h"
#include "engine/maths/maths.h"
#include "engine/world/lighting.h"
#include "engine/world/view.h"
#include "engine/world/world.h"

namespace brinvale {

struct CameraSettings {
    /// The one that Camera::Main finds.
    bool isMain = false;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    bool orthographic = false;
    /// Half the height seen when orthographic.
    float orthographicSize = 5;
    float nearClip = 0.3f;
    float farClip = 1000;
    LayerMask layers = allLayers;
    /// Without one, the camera draws over what is there already.
    std::optional<Color> background;
    /// The share of the screen, or of the target, that it draws.
    Rect viewport{{0, 0}, {1, 1}};
    /// Cameras draw from the lowest depth to the highest.
    int depth = 0;
    bool aboveInterface = false;
    /// Renders into this texture, at the end of each frame in which it is active, instead of onto
    /// the screen. See BlankTexture.
    TexturePtr target;
};

/// Looks along its object's z axis. Screen points are in logical pixels from the bottom left, with
/// the distance in front of the camera as their z.
class Camera : public Component, public CameraSettings {
public:
    using Config = CameraSettings;
    explicit Camera(Config config = {});

    /// The main camera, an active one by preference; null when there is none.
    static Camera* Main(Engine& engine);

    View CurrentView() const;
    Vector3 WorldToScreenPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vector2 screenPoint) const;

private:
    Rect PixelRect() const;

    Listing<Camera> listing;
};

/// A texture for a camera to render into; transparent until then.
TexturePtr BlankTexture(int width, int height);

}  // namespace brinvale
