/*
 * Puts a frame together in the window and skips the work when the picture would not change. Draw
 * prepares the canvases, decides whether the last picture still holds, and otherwise clears and
 * paints cameras, interface and raised cameras in that order. Cameras with a target texture take
 * their turn in TakePictures, which the world's onTakePictures event calls. Both ways share the
 * list that CamerasByDepth refills, so a returned list lasts until the next call.
 */
#include "platform/render/renderer.h"

#include "engine/core/engine.h"
#include "engine/world/camera.h"
#include "platform/canvas/canvas_pass.h"
#include "platform/render/textures.h"
#include "platform/render/world_pass.h"

#include <utility>

namespace brinvale {
namespace {

/// A picture kept on the screen is drawn again after this many frames, in case the window lost it.
constexpr int framesToKeepPicture = 30;

}  // namespace

Renderer::Renderer(const Window& window, Engine& engine)
    : window(window),
      engine(engine),
      world(std::make_unique<WorldPass>(engine)),
      canvases(std::make_unique<CanvasPass>(engine, *world)) {
    engine.world.onTakePictures.Add(*this, &Renderer::TakePictures);
}

// Defined here because the unique_ptr members need WorldPass and CanvasPass to be complete types.
Renderer::~Renderer() = default;

template <class Wanted>
const std::vector<const Camera*>& Renderer::CamerasByDepth(Wanted wanted) {
    cameras.clear();
    for (const Camera* camera : engine.world.cameras) {
        if (!camera->IsActiveAndEnabled() || !wanted(*camera)) continue;
        // Inserting behind equal depths keeps cameras of the same depth in the world's order: 0, 1
        // and then another 0 give 0, 0, 1.
        cameras.insert(std::ranges::upper_bound(cameras, camera->depth, {}, &Camera::depth),
                       camera);
    }
    return cameras;
}

void Renderer::TakePictures() {
    for (const Camera* camera : CamerasByDepth([](const Camera& each) { return !!each.target; })) {
        const glm::ivec2 size{camera->target->width, camera->target->height};
        DrawInto(*camera->target);
        // A scissor left on would confine the clear to part of the texture.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        world->Draw(*camera, {.size = size}, size);
    }
}

void Renderer::DrawScreenCameras(bool aboveInterface) {
    const auto wanted = [=](const Camera& each) {
        return !each.target && each.aboveInterface == aboveInterface;
    };
    for (const Camera* camera : CamerasByDepth(wanted)) {
        world->Draw(*camera, window.PictureArea(), window.DrawableSize());
    }
}

bool Renderer::Draw() {
    return Draw(false);
}

bool Renderer::Draw(bool whatever) {
    const glm::ivec2 surface = window.DrawableSize();
    canvases->Prepare(window.PictureArea());
    // Only the interface is seen, and it is the picture on the screen already.
    const bool same = canvases->HidesWorld() && canvases->StoodStill() &&
                      CamerasByDepth([](const Camera& each) {
                          return !each.target && each.aboveInterface;
                      }).empty() &&
                      std::exchange(drawnSurface, surface) == surface;
    // While `same` holds, framesKept counts 1 to 29 and the old picture stays; the 30th frame is
    // drawn and starts the count again.
    if (same && !whatever && ++framesKept < framesToKeepPicture) return false;
    framesKept = 0;

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (!canvases->HidesWorld()) DrawScreenCameras(false);
    canvases->Draw(surface);
    DrawScreenCameras(true);
    return true;
}

Screenshot Renderer::Capture() {
    // Forced, because after a skipped frame the window's buffer may no longer hold the picture to
    // read.
    Draw(true);
    return Screenshot(window.PictureArea());
}

void Renderer::Forget() {
    canvases->Forget();
}

void Renderer::Finish() const {
    glFinish();
}

bool Renderer::IsAtRest() const {
    return !engine.input.FirstTouch() && !canvases->Moved();
}

}  // namespace brinvale
