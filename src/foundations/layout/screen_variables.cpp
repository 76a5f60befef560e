#include "foundations/layout/screen_variables.h"

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout.h"

namespace brinvale {
namespace {

constexpr float referenceAspectRatio = 0.4618227f;
constexpr float widestAspectScale = 1.7f;

}  // namespace

void AspectRatioScaleReference::OnCreate() {
    const Vector2 screen = GetEngine().ScreenSize();
    aspectScale.SetValue(screen.x / screen.y / referenceAspectRatio);
}

void SetPaddingWithAspectVariation::SetSpace() {
    const float t = InverseLerp(1, widestAspectScale, config.aspectRatioScalereference);
    Insets padding = config.verticalLayout.Padding();
    if (config.setBottomPading)
        padding.bottom = std::trunc(config.gridbottomSpacingCurve.Evaluate(t));
    if (config.setTopPading) padding.top = std::trunc(config.topSpacingCurve.Evaluate(t));
    config.verticalLayout.SetPadding(padding);
}

Routine RectTransformScriptablePositionsReference::PublishOnceLaidOut() {
    co_await EndOfFrame();
    bottomPosition.SetValue(GetEngine().ScreenSize().y - Object().Frame().WorldCorners()[0].y);
}

void IsRaycastOverUI::OnUpdate() {
    const std::optional<Touch>& touch = GetEngine().input.FirstTouch();
    if (!touch || touch->phase != TouchPhase::Began) return;
    isOverUI.SetValue(Object().Get<Canvas>().ObjectAt(touch->position, 1u << ignoreRaycastLayer) !=
                      nullptr);
}

}  // namespace brinvale
