#include "foundations/popups/pop_up_helpers.h"

#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "foundations/popups/ui_animations.h"

namespace brinvale {

InputPopUp::InputPopUp(UIAnimations& dialogAnimations) : dialogAnimations(dialogAnimations) {
    dialogAnimations.settings.startHidden = true;
    dialogAnimations.SetTouchBGDelegate([this] { CloseDialog(); });
}

void InputPopUp::OpenPopUp() {
    dialogAnimations.Object().SetActive(true);
    dialogAnimations.PopUp();
}

void InputPopUp::CloseWithEvent(const GameEvent* event) {
    dialogAnimations.PopOut(true, event);
}

void InputPopUp::CloseDialog() {
    dialogAnimations.PopOut(true);
}

BackgroundDelegateEnabler::BackgroundDelegateEnabler() : theButton(Object().Get<Button>()) {
    theButton.SetEnabled(false);
    theButton.onClick.Add(*this, &BackgroundDelegateEnabler::ButtonPressed);
}

void BackgroundDelegateEnabler::SetBackgroundDelegate(BackgroundDelegate callback) {
    theCallback = std::move(callback);
    theButton.SetEnabled(true);
}

void BackgroundDelegateEnabler::RemoveBackgroundDelegate() {
    theCallback = nullptr;
    theButton.SetEnabled(false);
}

void BackgroundDelegateEnabler::ButtonPressed() {
    // Copied, since the callback usually removes itself.
    if (const BackgroundDelegate callback = theCallback; callback && theButton.IsEnabled())
        callback();
}

void HideWithEvent::Hide() {
    Object().Get<UIAnimations>().Hide();
}

void HideWithEvent::Unhide() {
    Object().Get<UIAnimations>().Unhide();
}

}  // namespace brinvale
