// UIAnimations' slides, fly-up, shine and calls for attention.
#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/shine_effect.h"
#include "foundations/popups/ui_animations.h"

namespace brinvale {
namespace {

// How far beyond the canvas a slid-out element's centre lies, in its own sizes.
constexpr float clearance = 0.8f;

}  // namespace

void UIAnimations::OnStart() {
    if (topMostCanvas) canvasScreenSpace = topMostCanvas->Frame().WorldRect();
    myRTScreenSpace = RectTransformToScreenSpace(Object());
    originalPosition = Object().Position();
    if (settings.startOutBoundaries) JumpOutTo(settings.hidePosition);
}

void UIAnimations::OnAfterUpdate() {
    if (!drawAttention) return;
    const float jump = myRTScreenSpace.Height() * settings.jumpMaxPos * anchoredPositionYMultiplier;
    Object().Frame().SetAnchoredPosition(originalAnchoredPosition + Vector2(0, jump));
}

void UIAnimations::Hide() {
    if (hidden) return;
    if (settings.useButton && myButton) myButton->SetEnabled(false);
    canvasGroup.SetInteractable(false);
    SlideOutTo(settings.hidePosition);
}

void UIAnimations::Unhide() {
    canvasGroup.SetInteractable(true);
    StartRoutine(SlideIn());
}

Vector3 UIAnimations::PlaceBeyond(Positions side) const {
    const Vector2 from = originalPosition;
    const Vector2 margin = myRTScreenSpace.Size() * clearance;
    const Vector2 toLow = from - canvasScreenSpace.min + margin;
    const Vector2 toHigh = canvasScreenSpace.max - from + margin;
    switch (side) {
        case Positions::Left: return originalPosition - Object().Right() * toLow.x;
        case Positions::Right: return originalPosition + Object().Right() * toHigh.x;
        case Positions::Top: return originalPosition + Object().Up() * toHigh.y;
        case Positions::Bottom: break;
    }
    return originalPosition - Object().Up() * toLow.y;
}

float UIAnimations::SlideFade(float progress) const {
    return InverseLerp(settings.hideFadeStartPoint, 1, progress);
}

void UIAnimations::SlideOutTo(Positions side) {
    StartRoutine(SlideOut(PlaceBeyond(side)));
}

void UIAnimations::JumpOutTo(Positions side) {
    hiddenPosition = PlaceBeyond(side);
    Object().SetPosition(hiddenPosition);
    hidden = true;
}

Routine UIAnimations::SlideOut(Vector3 target) {
    canvasGroup.SetAlpha(1);
    if (hidden) co_return;

    const float duration = settings.hideTransitionTimeReference;
    const Curve& curve = settings.hideTransitionCurveReference;
    const bool linear = settings.transitionMode == HideTransitionMode::Linear;
    for (float t = 0; t < duration; t += DeltaTime()) {
        const float u = t / duration;
        Object().SetPosition(Lerp(originalPosition, target, linear ? u : curve.Evaluate(u)));
        if (settings.hideWithFade) canvasGroup.SetAlpha(1 - SlideFade(u));
        co_await NextFrame();
    }
    if (settings.hideWithFade) canvasGroup.SetAlpha(0);
    Object().SetPosition(target);
    hiddenPosition = target;
    hidden = true;
    RaiseIfSet(settings.onElementFinishedHiding);
}

Routine UIAnimations::SlideIn() {
    if (!hidden) co_return;

    const float duration = settings.hideTransitionTimeReference;
    const Curve& curve = settings.hideTransitionCurveReference;
    const bool linear = settings.transitionMode == HideTransitionMode::Linear;
    for (float t = 0; t < duration; t += DeltaTime()) {
        const float u = t / duration;
        Object().SetPosition(
            Lerp(hiddenPosition, originalPosition, linear ? u : 1 - curve.Evaluate(1 - u)));
        if (settings.hideWithFade) canvasGroup.SetAlpha(SlideFade(u));
        co_await NextFrame();
    }
    canvasGroup.SetAlpha(1);
    Object().SetPosition(originalPosition);
    if (settings.useButton && myButton) myButton->SetEnabled(true);
    hidden = false;
    RaiseIfSet(settings.onElementFinishedShowing);
}

void UIAnimations::FlyFromBottomToTopAndFade() {
    if (animator) animator->SetEnabled(false);
    // Measured now, so that a text can be activated and flown in one frame.
    const float distance =
        RectTransformToScreenSpace(Object()).Height() * settings.heightDistanceMultiplier;
    canvasGroup.SetAlpha(1);
    flyUp.Stop();
    flyUp = StartRoutine(FlyUp(Object().Position() + Object().Up() * distance));
}

Routine UIAnimations::FlyUp(Vector3 target) {
    if (hidden) co_return;

    const Vector3 start = Object().Position();
    for (float t = 0; t < settings.flyFromBottomToTopTime; t += DeltaTime()) {
        const float progress =
            settings.fadeAnimationCurve.Evaluate(t / settings.flyFromBottomToTopTime);
        Object().SetPosition(Lerp(start, target, progress));
        canvasGroup.SetAlpha(1 - InverseLerp(settings.fadeStartPoint, 1, progress));
        co_await NextFrame();
    }
    if (settings.resetAfterFade) co_return ResetUIElement();
    canvasGroup.SetAlpha(0);
    Object().SetPosition(target);
}

void UIAnimations::ResetUIElement() {
    if (animator) animator->SetEnabled(true);
    canvasGroup.SetAlpha(1);
    Object().SetPosition(originalPosition);
}

void UIAnimations::Shine() {
    if (!shine) return;
    if (!settings.usePreconfiguredShineModes) return shine->Play();

    if (settings.shineMode == ShineMode::LeftPingPong) {
        StartRoutine(ShineBothWays(90));
    } else if (settings.shineMode == ShineMode::RightPingPong) {
        StartRoutine(ShineBothWays(-90));
    } else {
        shine->SetDuration(settings.shineDuration);
        shine->Play();
    }
}

Routine UIAnimations::ShineBothWays(float firstRotation) {
    const float oneWay = settings.shineDuration / 2;
    shine->SetDuration(oneWay);
    shine->SetRotation(firstRotation);
    shine->Play();
    co_await Seconds(oneWay);
    shine->SetRotation(-firstRotation);
    shine->Play();
}

void UIAnimations::Bounce() {
    if (animator) animator->SetFloat("bounce_speed", 1 / settings.bounceSpeed);
    Trigger("bounce");
}

Rect UIAnimations::RectTransformToScreenSpace(const SceneObject& element) {
    const Vector2 half = element.Frame().Size() * Vector2(element.WorldScale()) * 0.5f;
    const Vector2 position = element.Position();
    return {position - half, position + half};
}

Vector3 UIAnimations::NearestPointOnLine(Vector3 pointOnLine, Vector3 direction, Vector3 point) {
    const Vector3 along = Normalized(direction);
    return pointOnLine + along * glm::dot(point - pointOnLine, along);
}

}  // namespace brinvale
