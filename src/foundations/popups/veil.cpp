/*
 * Keeps one full-size dark sheet per id on the canvas, made on first use. Raise resets the sheet,
 * SetOpacity and SetTapAction then set it up, and Disable hides it again. The methods can be const
 * because the state lives in the scene object, not in the Veil.
 */
#include "foundations/popups/veil.h"

#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace brinvale {
namespace {

SceneObject& FindOrMake(SceneObject& canvas, const std::string& name) {
    if (SceneObject* found = canvas.FindChild(name)) return *found;
    SceneObject& made = canvas.AddChild(name, Placement::Fill());
    made.Add<Image>({.color = colors::clear});
    made.Add<Button>({.transition = Button::Transition::None});
    return made;
}

}  // namespace

Veil::Veil(SceneObject& canvas, const std::string& id)
    : object(FindOrMake(canvas, DARK_BG_NAME + id)),
      image(object.Get<Image>()),
      button(object.Get<Button>()) {}

void Veil::Raise(float depth) const {
    object.SetAsLastSibling();
    object.SetLocalPosition({Vector2(object.LocalPosition()), depth});
    image.SetEnabled(true);
    image.SetTakesTouches(true);
    button.onClick.Clear();
    SetOpacity(0);
}

void Veil::SetOpacity(float opacity) const {
    image.SetColor(colors::black.WithAlpha(opacity));
}

void Veil::SetTapAction(const Tracked& owner, std::function<void()> action) const {
    image.SetTakesTouches(true);
    // Listeners add up until Raise or Disable clears them. An empty action adds none, yet the
    // image still takes touches.
    if (action) button.onClick.Add(owner, std::move(action));
}

void Veil::Disable() const {
    SetOpacity(0);
    image.SetEnabled(false);
    image.SetTakesTouches(false);
    button.onClick.Clear();
}

}  // namespace brinvale
