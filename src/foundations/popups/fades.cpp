#include "foundations/popups/fades.h"

#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "foundations/data/game_event.h"

namespace brinvale {

Routine DarkenBackgroundAlphaLerper::Fade(bool shown) {
    constexpr float speed = 3;
    darkenedCanvasGroup.Object().SetActive(true);
    const float start = darkenedCanvasGroup.Alpha();
    for (float step = 0; step <= 1;) {
        step += DeltaTime() * speed;
        darkenedCanvasGroup.SetAlpha(Lerp(start, shown ? 1 : 0, step));
        co_await NextFrame();
    }
    darkenedCanvasGroup.Object().SetActive(shown);
}

void UIElementFade::FadeIn() {
    SetOthersActive(true);
    Begin(false);
}

void UIElementFade::Begin(bool out) {
    mustDisableGO = out;
    currentTime = Now();
    fading = true;
}

void UIElementFade::OnUpdate() {
    if (!fading) return;
    const float progress = Clamp01((Now() - currentTime) / config.fadingTotalTime);
    for (CanvasGroup* group : config.canvasGroups)
        group->SetAlpha(mustDisableGO ? 1 - progress : progress);
    if (progress < 1) return;

    fading = false;
    RaiseIfSet(config.finishedLerpingEvent);
    if (!mustDisableGO) return;
    SetOthersActive(false);
    Object().SetActive(false);
}

void UIElementFade::SetOthersActive(bool value) {
    for (CanvasGroup* group : config.canvasGroups) {
        if (&group->Object() != &Object()) group->Object().SetActive(value);
    }
}

}  // namespace brinvale
