#pragma once

#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "platform/render/screenshot.h"

namespace brinvale {

class Camera;
class CanvasPass;
class Engine;
class WorldPass;

/// Draws an engine's frames into a window. Make the window first, then the engine, then this:
/// textures and meshes give their GPU memory back as they die.
class Renderer : public Tracked {
public:
    Renderer(const Window& window, Engine& engine);
    ~Renderer();

    /// The cameras by depth, the interface, then the cameras above it. Window::Present shows it.
    /// False when the frame would be the picture on the screen already, which is left as it is.
    bool Draw();
    /// Draws the frame and reads it back.
    Screenshot Capture();
    /// Drops what it kept of the frames before, so that the next one is drawn afresh.
    void Forget();
    /// Waits until the frame is really drawn, for measuring.
    void Finish() const;
    /// Whether no finger is down and the interface of the last frame drawn stood still, so that
    /// only the world moves and fewer frames do.
    bool IsAtRest() const;

private:
    template <class Wanted>
    const std::vector<const Camera*>& CamerasByDepth(Wanted wanted);
    bool Draw(bool whatever);
    void DrawScreenCameras(bool aboveInterface);
    void TakePictures();

    const Window& window;
    Engine& engine;
    std::unique_ptr<WorldPass> world;
    std::unique_ptr<CanvasPass> canvases;
    std::vector<const Camera*> cameras;
    glm::ivec2 drawnSurface{0};
    int framesKept = 0;
};

}  // namespace brinvale
