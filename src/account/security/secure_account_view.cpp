/*
 * Builds the securing and recovery pop-up with empty texts, gives it a message dialog of its own,
 * and connects both to the account events. The pop-up writes its requests into a shared
 * SimpleDialogData, and the dialog built on the same object shows them. Events from the account
 * data open the pop-up and bring the server's replies back to it.
 */
#include "account/security/secure_account_view.h"

#include "account/security/secure_account_pop_up.h"
#include "foundations/data/listen.h"
#include "foundations/dialog/simple_dialog.h"
#include "foundations/dialog/simple_dialog_data.h"
#include "foundations/kit/kit.h"
#include "model/account/account_data.h"
#include "services/crash_reporter.h"

namespace brinvale {
namespace {

/// Keeps the dialog's requests for as long as the canvas.
struct AccountDialogRequests : Component {
    // The pop-up and the dialog both work on this one object, so it has to stay in place while
    // either of them exists.
    SimpleDialogData requests;
};

}  // namespace

void BuildSecureAccountPopUp(SceneObject& canvas, const AccountNeeds& data,
                             AccountOperations& server) {
    const auto popUp = ui::PopUp(canvas, "SecureAccount", "");
    Text& description = ui::Label(popUp.body, "", theme::body, ui::Sized(0, 200));
    description.Object().name = "Description";
    // Needed because the code step puts the address the player typed into this label.
    description.SetLiteral(true);
    Text& panelTitle =
        ui::Label(popUp.body, "", theme::account::securePanelTitle, ui::Sized(0, 70));
    const ui::TextFieldWidget field =
        ui::TextField(popUp.body, "Input", "", ui::Sized(0, 130), 120);
    const auto button =
        ui::TextButton(popUp.footer, "Send", theme::green, "", ui::Sized(640, theme::buttonSize.y));

    // Added before the pop-up, whose Config takes a reference to it.
    SimpleDialogData& requests = canvas.Add<AccountDialogRequests>().requests;
    auto& secure =
        popUp.holder.Add<SecureAccountPopUp>(popUp.animations, SecureAccountPopUp::Config{
                                                                   .data = data,
                                                                   .server = server,
                                                                   .title = popUp.title,
                                                                   .description = description,
                                                                   .panelTitle = panelTitle,
                                                                   .btnText = button.label,
                                                                   .input = field,
                                                                   .dialogData = requests,
                                                               });
    // Goes through the pop-up's own CloseDialog instead of the bare animation, so that closing by
    // hand also tells listeners that the flow is over.
    popUp.close.onClick.Add(secure, &SecureAccountPopUp::CloseDialog);
    button.onClick.Add(secure, &SecureAccountPopUp::ButtonClicked);
    BuildSimpleDialog(canvas, requests, "AccountDialog",
                      [](const std::string& line) { CrashReporter::Log(line); });

    AccountData& account = data.account;
    using Pop = SecureAccountPopUp;
    // Verdicts raise these same two events to bring the pop-up back, so a reopening takes the same
    // path as a first opening.
    Listen(account.mustOpenSecureAccountPopUp, secure, &Pop::OpenSecureAccount);
    Listen(account.recoverAccountEvent, secure, &Pop::OpenRecoverAccount);
    Listen(account.onSecureAccountVerificationSent, secure, &Pop::AccountSecureResponseSuccess);
    Listen(account.onSecureAccountError, secure, &Pop::AccountSecureResponseError);
    Listen(account.onSecureAccountVerifySecured, secure, &Pop::EnterCodeSuccess);
    Listen(account.onSecureAccountVerifyError, secure, &Pop::EnterCodeError);
    // Recovery has two successes: this one means a code was mailed, and the VerifyPleaseConfirm
    // one below means the code was right and the player must still confirm.
    Listen(account.onRecoverAccountVerificationSent, secure, &Pop::RecoverAccountSuccess);
    Listen(account.onRecoverAccountError, secure, &Pop::RecoverAccountError);
    Listen(account.onRecoverAccountVerifyPleaseConfirm, secure, &Pop::CodeRecoverAccountSuccess);
    Listen(account.onRecoverAccountVerifyError, secure, &Pop::CodeRecoverAccountError);
}

}  // namespace brinvale
