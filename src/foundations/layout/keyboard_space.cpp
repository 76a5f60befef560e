#include "foundations/layout/keyboard_space.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"

namespace brinvale {
namespace {

Routine SlideVertically(Handle<SceneObject> element, float toY, float seconds) {
    const Clock& clock = element->GetEngine().clock;
    const double start = clock.Now();
    const float fromY = element->Frame().AnchoredPosition().y;
    for (float t = 0; t < 1;) {
        co_await NextFrame();
        t = static_cast<float>(clock.Now() - start) / seconds;
        RectTransform& rect = element->Frame();
        rect.SetAnchoredPosition({rect.AnchoredPosition().x, Lerp(fromY, toY, t)});
    }
}

}  // namespace

void KeyboardSpaceForScrollRect::MoveUp() {
    const Handle<Canvas> canvas = Canvas::RootOf(Object());
    const float moveDistance =
        config.moveScreenPercentage * GetEngine().ScreenSize().y / canvas->ScaleFactor();
    config.scrollRect.SetEnabled(false);
    StopAllRoutines();
    StartRoutine(SlideVertically(config.scrollRect.Content(), moveDistance, 0.5f));
}

void KeyboardSpaceForScrollRect::MoveDown() {
    StopAllRoutines();
    config.scrollRect.SetEnabled(true);
}

void MoveUpWhenInput::MoveUp() {
    Log("Moving Up");
    MoveTo(moveUpPercentage * GetEngine().ScreenSize().y);
}

void MoveUpWhenInput::MoveTo(float y) {
    StopAllRoutines();
    StartRoutine(SlideVertically(Object(), y, 1.0f / 3));
}

}  // namespace brinvale
