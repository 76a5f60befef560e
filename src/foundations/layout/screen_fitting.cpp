#include "foundations/layout/screen_fitting.h"

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/fitters.h"
#include "engine/world/camera.h"

namespace brinvale {

void SafeAreaScaller::OnStart() {
    const Vector2 screen = GetEngine().ScreenSize();
    const Vector2 min = Vector2(config.covered.left, config.covered.bottom) / screen;
    const Vector2 max = 1.0f - Vector2(config.covered.right, config.covered.top) / screen;
    RectTransform& rect = Object().Frame();
    rect.SetAnchorMax({config.allowHorizontalMax ? max.x : rect.AnchorMax().x,
                       config.allowVerticalMax ? max.y : rect.AnchorMax().y});
    rect.SetAnchorMin({config.allowHorizontalMin ? min.x : rect.AnchorMin().x,
                       config.allowVerticalMin ? min.y : rect.AnchorMin().y});
}

void AspectRatioSetter::Calculate() {
    const float top = Object().Frame().WorldRect().max.y;
    if (top > 0) Object().Get<AspectFitter>().SetRatio(GetEngine().ScreenSize().x / top);
}

void FitScreenSize::OnCreate() {
    const Handle<Camera> camera = Camera::Main(GetEngine());
    const Vector2 view = GetEngine().ScreenSize() * camera->viewport.Size();
    const float height = Object().LocalPosition().z * config.bgMultiplier *
                         std::tan(glm::radians(camera->fieldOfView / 2));
    Object().Frame().SetSize({height * view.x / view.y, height});
}

void FitScreenWidthAndHeight::OnStart() {
    const Handle<Canvas> canvas = Canvas::RootOf(Object());
    Object().Frame().SetSize(GetEngine().ScreenSize() / canvas->ScaleFactor());
    Object().SetPosition(canvas->Object().Position());
}

void CanvasScaleMultiplier::OnStart() {
    const Handle<Canvas> canvas = Canvas::RootOf(Object());
    Object().SetLocalScale(1 / canvas->ScaleFactor());
}

}  // namespace brinvale
