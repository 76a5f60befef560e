/*
 * Plays one routine at a time, in either direction. Begin stops the running one and sets the
 * direction, Play counts a step from 0 to 1, and Pose mirrors that step when closing.
 */
#include "foundations/screens/screen_animation.h"

#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "foundations/sound/sound_manager.h"

namespace brinvale {

void ScreenAnimation::Open(std::function<void()> onOpened) {
    config.popUp.SetActive(true);
    Begin(true, std::move(onOpened));
}

void ScreenAnimation::Close(std::function<void()> onClosed) {
    Begin(false, std::move(onClosed));
}

bool ScreenAnimation::IsShown() const {
    return config.popUp.IsActiveInHierarchy();
}

void ScreenAnimation::Begin(bool open, std::function<void()> onEnd) {
    PlaySfx(open ? SfxKeys::sfx_002_open_dialog : SfxKeys::sfx_003_close_dialog);
    routine.Stop();
    opening = open;
    config.content.SetInteractable(open);
    config.bars.SetInteractable(open);
    routine = StartRoutine(Play(std::move(onEnd)));
}

Routine ScreenAnimation::Play(std::function<void()> onEnd) {
    // A duration of zero skips the loop and so the division; Pose(1) still sets the final layout.
    for (float t = 0; t < config.openingSpeed; t += DeltaTime()) {
        Pose(t / config.openingSpeed);
        co_await NextFrame();
    }
    Pose(1);
    if (!opening) config.popUp.SetActive(false);
    // Cleared before the callback, so that an Open or Close made there does not stop the routine
    // still running it.
    routine = {};
    if (onEnd) onEnd();
}

void ScreenAnimation::Pose(float step) {
    const float fullHeight = config.window.Parent()->Frame().Size().y;
    const float missing =
        fullHeight - Lerp(config.initHeight, fullHeight, opening ? step : 1 - step);
    RectTransform& content = config.content.Object().Frame();
    // With a full height of 1000, going from 800 missing to 400 gives -400 + 800 = 400, which is
    // taken off the content's delta to offset the window's growth.
    const float grown = -missing - config.window.Frame().SizeDelta().y;
    config.window.Frame().SetSizeDelta({0, -missing});
    content.SetSizeDelta(content.SizeDelta() - Vector2(0, grown));

    // Opening reaches 1 at step 2/3 for the content and 1/3 for the bars. Closing holds the
    // content at 1 or more until step 0.5, then drops to 0; the bars hold until 0.8 and end at
    // 0.4.
    config.content.SetAlpha(opening ? 1.5f * step : 1 - (2 * step - 1));
    config.bars.SetAlpha(opening ? 3 * step : 1 - (3 * step - 2.4f));
}

}  // namespace brinvale
