/*
 * Builds the two pop-ups that block the game over its connection or account, and wires them up.
 * Each gets its widgets first, then the component that controls it, and last its listeners, since
 * buttons and events both need the component to call. After that the events open and close the
 * pop-ups, and the builders hold no state of their own.
 */
#include "foundations/data/listen.h"
#include "foundations/foundation_data.h"
#include "foundations/kit/kit.h"
#include "model/account/account_data.h"
#include "model/startup/startup_data.h"
#include "startup/connection/account_invalidated_pop_up.h"
#include "startup/connection/pop_up_trying_to_reconnect.h"
#include "startup/startup_needs.h"

namespace brinvale {
namespace {

/// A pop-up that only its own buttons can leave, with a picture above its message.
ui::PopUpWidget BlockingPopUp(SceneObject& canvas, const std::string& name, ui::Caption title,
                              std::string_view icon) {
    const auto popUp = ui::PopUp(canvas, name, std::move(title));
    // Hiding the close button leaves the footer buttons and the component's own code as the ways
    // out.
    popUp.close.object.SetActive(false);
    ui::Icon(popUp.body, icon, ui::Sized(220, 220));
    return popUp;
}

}  // namespace

void BuildReconnectPopUp(SceneObject& canvas, ConnectionData& connection,
                         ServerConnectionManager& gateway) {
    const auto popUp = BlockingPopUp(canvas, "Reconnect", "", "icons/no_connection");
    // Title, message and button are created empty because the component writes them at each
    // opening, when it knows whether a language is loaded.
    Text& message = ui::Label(popUp.body, "", theme::body);
    message.Object().name = "Message";
    const auto reload = ui::TextButton(popUp.footer, "Reload", theme::green, "");

    auto& reconnect = popUp.holder.Add<PopUp_TryingToReconnect>({
        .popUpUIAnimations = popUp.animations,
        .titleText = popUp.title,
        .descText = message,
        .buttonText = reload.label,
        .reloadButton = reload.object,
        .currentLanguage = ui::DataOf(canvas).language,
        .gateway = gateway,
    });
    // A loss opens the pop-up, a later offer reveals the reload button, and a restored connection
    // closes it. The offer must follow the opening, which hides the button again.
    Listen(connection.onConnectionLost, reconnect, &PopUp_TryingToReconnect::OpenPopUp);
    Listen(connection.onReloadOffered, reconnect, &PopUp_TryingToReconnect::EnableReloadButton);
    Listen(connection.onConnectionRestored, reconnect,
           &PopUp_TryingToReconnect::ClosePopUpAfterReconnect);
    reload.onClick.Add(reconnect, &PopUp_TryingToReconnect::Reload);
}

void BuildAccountInvalidatedPopUp(SceneObject& canvas, const StartupNeeds& data,
                                  SceneLoader& sceneLoader) {
    using enum DictionaryKeys;
    // Title and message are dictionary keys here, unlike in the reconnect pop-up, because this one
    // does not open until a language is loaded.
    const auto popUp =
        BlockingPopUp(canvas, "AccountInvalidated", account_invalidated_title, "icons/warning");
    ui::Label(popUp.body, account_invalidated_message, theme::body);

    auto& invalidated =
        popUp.holder.Add<AccountInvalidatedPopUp>({popUp.animations, data, sceneLoader});
    // The column stacks the two choices in the footer, and both get the same width of 640.
    SceneObject& choices =
        ui::Column(popUp.footer, "Choices", ui::Sized(0, 0), {.spacing = theme::gap});
    const Placement wide = ui::Sized(640, theme::buttonSize.y);
    ui::TextButton(choices, "RecoverAccount", theme::green, account_invalidated_recover_existing,
                   wide)
        .onClick.Add(invalidated, &AccountInvalidatedPopUp::RecoverExistingAccount);
    ui::TextButton(choices, "NewAccount", theme::blue, account_invalidated_new_account, wide)
        .onClick.Add(invalidated, &AccountInvalidatedPopUp::NewAccountButton);

    Listen(data.connection.onAccountInvalidated, invalidated, &AccountInvalidatedPopUp::PopUp);
    // Hears of every finished localization, but the component acts only when an opening is waiting
    // for it.
    Listen(data.startup.onLocalizationFinished, invalidated,
           &AccountInvalidatedPopUp::LanguageLoaded);
    // Without this, a player who closes the recovery unfinished would be left with neither pop-up.
    Listen(data.account.onRecoverAccountPopUpClosed, invalidated,
           &AccountInvalidatedPopUp::CheckIfMustOpenAgain);
}

}  // namespace brinvale
