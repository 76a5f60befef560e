/*
 * Shows the reconnect pop-up with a line of moving dots until the connection returns or the player
 * reloads. The routine behind the dots also serves as the mark that the pop-up is open, so opening
 * starts it and closing stops it.
 */
#include "startup/connection/pop_up_trying_to_reconnect.h"

#include "engine/core/scene_object.h"
#include "engine/ui/text.h"
#include "foundations/language/language_dictionary_definition.h"
#include "foundations/popups/ui_animations.h"
#include "server/server_connection_manager.h"

namespace brinvale {
namespace {

// For a loss before any language has arrived.
constexpr char RECONNECT_TITLE[] = "Connection lost";
constexpr char RECONNECT_MESSAGE[] =
    "There is no active internet connection available. We're trying to reconnect.";
constexpr char RECONNECT_BUTTON[] = "RELOAD";

}  // namespace

void PopUp_TryingToReconnect::OpenPopUp() {
    using enum DictionaryKeys;
    // The language is checked at each opening; a dictionary that arrives while the pop-up is open
    // does not change its texts.
    const auto text = [&language = config.currentLanguage](DictionaryKeys key, const char* early) {
        return language.IsLoaded() ? language.GetTranslation(key) : early;
    };
    config.titleText.SetText(text(trying_to_reconnect_title, RECONNECT_TITLE));
    config.buttonText.SetText(text(no_internet_connection_dialog_reload_button, RECONNECT_BUTTON));
    config.reloadButton.SetActive(false);
    config.popUpUIAnimations.Object().SetActive(true);
    config.popUpUIAnimations.PopUp();

    // A second loss may come while the pop-up is open. Without the stop, two routines could write
    // to the same label.
    dotsAnimationRoutine.Stop();
    dotsAnimationRoutine = StartRoutine(
        WaitingReconnectAnimation(text(trying_to_reconnect_message, RECONNECT_MESSAGE)));
}

void PopUp_TryingToReconnect::ClosePopUpAfterReconnect() {
    // A restored connection can be announced when nothing was opened, and then there is nothing to
    // close.
    if (!IsPopUpOpen()) return;
    dotsAnimationRoutine.Stop();
    config.popUpUIAnimations.PopOut();
}

void PopUp_TryingToReconnect::EnableReloadButton() {
    config.reloadButton.SetActive(true);
}

void PopUp_TryingToReconnect::Reload() {
    ClosePopUpAfterReconnect();
    config.gateway.HardReload();
}

// Takes the message by value, so the routine keeps its own copy after OpenPopUp has returned.
Routine PopUp_TryingToReconnect::WaitingReconnectAnimation(std::string message) {
    while (true) {
        // The count of dots runs 1, 2, 3 and back to 1, as 3 % 3 + 1 is 1. The member starts with
        // one dot, so the first text shown has two.
        points.assign(points.size() % 3 + 1, '.');
        config.descText.SetText(message + points);
        co_await RealSeconds(0.5f);
    }
}

}  // namespace brinvale
