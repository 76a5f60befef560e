// UIAnimations as a pop-up and a button; its movements are in ui_animations_motion.cpp.
#include "foundations/popups/ui_animations.h"

#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/shine_effect.h"
#include "foundations/sound/sound_manager.h"

namespace brinvale {
namespace {

CanvasGroup& GroupOf(SceneObject& object) {
    CanvasGroup* group = object.Find<CanvasGroup>();
    return group ? *group : object.Add<CanvasGroup>();
}

}  // namespace

UIAnimations::UIAnimations(Config config)
    : settings(std::move(config)), canvasGroup(GroupOf(Object())) {}

void UIAnimations::OnCreate() {
    SceneObject& object = Object();
    animator = object.Find<Animator>();
    myButton = object.Find<Button>();
    shine = object.Find<ShineEffect>();
    if (const Canvas* canvas = Canvas::RootOf(object)) topMostCanvas = &canvas->Object();

    if (myButton)
        myButton->SetTransition(settings.useButton ? Button::Transition::Animation
                                                   : Button::Transition::Tint);
    ApplySpeed();
    originalParent = object.Parent();
    originalSiblingIndex = object.SiblingIndex();
    originalAnchoredPosition = object.Frame().AnchoredPosition();
}

void UIAnimations::OnDisable() {
    drawAttention = false;
    if (animator && !Object().IsDoomed()) animator->Rebind();
}

void UIAnimations::OnClick(const PointerEvent&) {
    if (!settings.muteButton) PlaySfx(settings.buttonSound);
}

void UIAnimations::PopUp() {
    deactivateAfterClose = false;
    if (animator) animator->SetEnabled(true);
    SnapToShown();
    ApplySpeed();
    if (settings.setDarkenedBackgroundWhenShown && topMostCanvas) {
        veilFadeOut.Stop();
        veilFadeIn.Stop();
        veilFadeIn = StartRoutine(FadeVeilIn());
    }
    Trigger("show");
    Announce(SfxKeys::sfx_002_open_dialog, settings.onPopUpOpened);
}

void UIAnimations::PopOut(bool deactivateAfterwards, const GameEvent* eventAfterClose,
                          ClosePopUpDelegate callbackAfterClose) {
    deactivateAfterClose = deactivateAfterwards;
    closePopUpEvent = eventAfterClose;
    closePopUpDelegate = std::move(callbackAfterClose);
    if (veil) {
        veilFadeOut.Stop();
        veilFadeOut = StartRoutine(FadeVeilOut());
    }
    Trigger("hide");
    Announce(SfxKeys::sfx_003_close_dialog, settings.onPopUpClosed);
}

void UIAnimations::PopOutFinished() {
    veilFadeOut.Stop();
    if (veil) veil->Disable();
    // Copied, since either may close the pop-up anew.
    const ClosePopUpDelegate callback = closePopUpDelegate;
    RaiseIfSet(closePopUpEvent);
    if (callback) Guarded(callback);
    if (deactivateAfterClose) Object().SetActive(false);
}

void UIAnimations::Press() {
    Log("Press!!");
    Trigger("Pressed");
}

void UIAnimations::Release() {
    Trigger("Normal");
}

void UIAnimations::Trigger(std::string_view trigger) {
    if (animator) animator->SetTrigger(trigger);
}

void UIAnimations::SnapToShown() {
    if (!settings.startHidden) Trigger("instant_show");
}

void UIAnimations::ApplySpeed() {
    if (animator) animator->SetFloat("speed", 1 / settings.popUpTime);
}

void UIAnimations::Announce(SfxKeys sound, const GameEvent* event) const {
    if (!settings.muteOpenCloseSounds) PlaySfx(sound);
    RaiseIfSet(event);
}

Routine UIAnimations::FadeVeilIn() {
    if (!veil) veil.emplace(*topMostCanvas, settings.selfBgId);
    veil->Raise(settings.bGFollowsPopUpZPos ? Object().LocalPosition().z : 0);
    Object().SetParent(*topMostCanvas);
    Object().SetAsLastSibling();

    for (float t = 0; t < settings.popUpTime; t += DeltaTime()) {
        veil->SetOpacity(Lerp(0, settings.backgroundOpacity, t / settings.popUpTime));
        co_await NextFrame();
    }
    veil->SetOpacity(settings.backgroundOpacity);
    veil->SetTapAction(*this, onDarkenedBGTouchedCallback);
}

Routine UIAnimations::FadeVeilOut() {
    for (float t = 0; t < settings.popUpTime; t += DeltaTime()) {
        veil->SetOpacity(Lerp(settings.backgroundOpacity, 0, t / settings.popUpTime));
        co_await NextFrame();
    }
    veil->Disable();
    if (!originalParent) co_return;
    Object().SetParent(*originalParent);
    Object().SetSiblingIndex(originalSiblingIndex);
}

}  // namespace brinvale
