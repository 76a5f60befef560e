/*
 * Stores one request for the message dialog and announces it. The Ok, Options and FinishNow
 * setters first store the texts and clear the old callbacks, then store their own callback and
 * button details, and last raise launchSimpleDialog through Launch. The dialog reads its texts and
 * layout on that raise, so these must be written before it.
 */
#include "foundations/dialog/simple_dialog_data.h"

#include <utility>

namespace brinvale {

using Key = DictionaryKeys;
using Action = SimpleDialogData::OnButtonClickDelegate;

void SimpleDialogData::SetOkDialog(Key heading, Key text, Action action, Key green) {
    SetDialog(heading, text);
    LaunchOk(std::move(action), green);
}

void SimpleDialogData::SetOkDialog(std::string heading, std::string text, Action action,
                                   Key green) {
    SetStringDialog(std::move(heading), std::move(text));
    LaunchOk(std::move(action), green);
}

void SimpleDialogData::SetOptionsDialog(Key heading, Key text, Action action, Key green, Key red) {
    SetDialog(heading, text);
    LaunchOptions(std::move(action), green, red);
}

void SimpleDialogData::SetOptionsDialog(std::string heading, std::string text, Action action,
                                        Key green, Key red) {
    SetStringDialog(std::move(heading), std::move(text));
    LaunchOptions(std::move(action), green, red);
}

void SimpleDialogData::SetFinishNowDialog(Key heading, Key text, Action action,
                                          std::uint32_t amount) {
    SetDialog(heading, text);
    LaunchFinishNow(SimpleDialogTypes::FinishNowDialog, std::move(action), amount);
}

void SimpleDialogData::SetFinishNowDialog(std::string heading, std::string text, Action action,
                                          std::uint32_t amount) {
    SetStringDialog(std::move(heading), std::move(text));
    LaunchFinishNow(SimpleDialogTypes::FinishNowDialog, std::move(action), amount);
}

void SimpleDialogData::SetFinishNowOptionDialog(std::string heading, std::string text,
                                                Action action, std::uint32_t amount,
                                                bool showFinishNow) {
    SetStringDialog(std::move(heading), std::move(text));
    // Stored before the launch, since ShowControls reads it while the dialog opens.
    showFinishNowLabel = showFinishNow;
    LaunchFinishNow(SimpleDialogTypes::FinishNowOptionDialog, std::move(action), amount);
}

void SimpleDialogData::SetDialog(Key heading, Key text) {
    title = heading;
    description = text;
    // ShowDialog picks keys or strings by this flag alone, so strings left from an earlier request
    // are not shown.
    isStringDialog = false;
    ClearCallbacks();
}

void SimpleDialogData::SetStringDialog(std::string heading, std::string text) {
    titleString = std::move(heading);
    descriptionString = std::move(text);
    isStringDialog = true;
    ClearCallbacks();
}

// Without this, a button whose callback the new request doesn't set would run that of the last
// one. It also wipes a red action that was set before the setter.
void SimpleDialogData::ClearCallbacks() {
    greenButtonDelegate = redButtonDelegate = finishNowButtonDelegate = nullptr;
}

// An empty action is allowed: pressing green then closes the dialog and only leaves a breadcrumb.
void SimpleDialogData::LaunchOk(Action action, Key green) {
    greenButtonDelegate = std::move(action);
    greenButtonText = green;
    Launch(SimpleDialogTypes::OkDialog);
}

void SimpleDialogData::LaunchOptions(Action action, Key green, Key red) {
    greenButtonDelegate = std::move(action);
    greenButtonText = green;
    redButtonText = red;
    Launch(SimpleDialogTypes::OptionsDialog);
}

void SimpleDialogData::LaunchFinishNow(SimpleDialogTypes type, Action action,
                                       std::uint32_t amount) {
    finishNowButtonDelegate = std::move(action);
    finishNowAmount = amount;
    Launch(type);
}

void SimpleDialogData::Launch(SimpleDialogTypes type) {
    dialogType = type;
    // Both options are staged before the setter and used up here, so they reach one request only.
    // After UseCloseOkButton the first launch stores true, and the next one, without a new call,
    // false.
    useCloseButtonAsOkButton = std::exchange(nextClosesAsOk, false);
    literalDescription = std::exchange(nextIsLiteral, false);
    launchSimpleDialog.Raise();
}

}  // namespace brinvale
