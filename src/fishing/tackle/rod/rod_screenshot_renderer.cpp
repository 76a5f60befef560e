/*
 * Moves the rod to the studio, has the camera on for a single frame and puts the rod back. The
 * waits give each change a frame to take effect before the next.
 */
#include "fishing/tackle/rod/rod_screenshot_renderer.h"

#include "engine/core/scene_object.h"

namespace brinvale {

Routine RodScreenshotRenderer::TakePicture() {
    const Vector3 initRodPos = Object().Position();
    config.screenshotCamera.SetActive(false);
    co_await EndOfFrame();
    Object().SetPosition(studio);
    config.rodAnimator.SetTrigger("in");
    co_await EndOfFrame();
    config.screenshotCamera.SetActive(true);
    co_await EndOfFrame();
    config.screenshotCamera.SetActive(false);
    config.rodAnimator.Rebind();
    co_await EndOfFrame();
    Object().SetPosition(initRodPos);
}

}  // namespace brinvale
