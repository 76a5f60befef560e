/*
 * Fills the message dialog from the shared request, opens it and, after the closing animation,
 * runs the callback that fits the way it was closed. Buttons only record which one was pressed and
 * start the closing; PopUpFinishedclosing decides what to run. The request is therefore read
 * twice, texts and layout on opening and callbacks on closing, which lets a caller set a red
 * action after the launch.
 */
#include "foundations/dialog/simple_dialog.h"

#include "engine/core/scene_object.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "foundations/dialog/simple_dialog_data.h"
#include "foundations/language/language_dictionary_definition.h"
#include "foundations/popups/ui_animations.h"
#include "foundations/text/number_formater.h"

namespace brinvale {

SimpleDialog::SimpleDialog(Config setup) : config(std::move(setup)) {
    config.dialogAnimations.settings.startHidden = true;
}

void SimpleDialog::ShowDialog() {
    SimpleDialogData& request = config.dialogData;
    // Taken and cleared at once, so the choice holds for this showing alone; the delegate keeps
    // its own copy in veilIsOk.
    const bool veilIsOk = std::exchange(request.useBackgroundVeilButtonAsOkButton, false);
    config.dialogAnimations.SetTouchBGDelegate(
        [this, veilIsOk] { veilIsOk ? GreenButtonPressed() : CloseDialog(); });
    // The close button and a plain veil record no button, so a value left from the last dialog
    // would run a callback nobody chose.
    pressed = Pressed::Nothing;
    closedAsOk = false;

    ShowControls();
    const auto& language = config.language;
    config.title.SetText(request.isStringDialog ? request.titleString
                                                : language.GetTranslation(request.title));
    config.description.SetLiteral(request.literalDescription);
    config.description.SetText(request.isStringDialog
                                   ? request.descriptionString
                                   : language.GetTranslation(request.description));

    config.dialogAnimations.Object().SetActive(true);
    config.scrollRect.ScrollToTop();
    CallAfter(0.2f, &SimpleDialog::DetectIfScrollIsNeeded);
    config.dialogAnimations.PopUp();
}

void SimpleDialog::ShowControls() {
    using enum SimpleDialogTypes;
    const SimpleDialogData& request = config.dialogData;
    const SimpleDialogTypes type = request.dialogType;
    // OptionsDialog gets green and red, OkDialog green, FinishNowDialog the finish button,
    // FinishNowOptionDialog red and the finish button.
    const bool green = type == OptionsDialog || type == OkDialog;
    const bool red = type == OptionsDialog || type == FinishNowOptionDialog;

    config.yes_Btn.SetActive(green);
    config.no_Btn.SetActive(red);
    config.finishNow_Btn.SetActive(!green);
    if (type == FinishNowOptionDialog) config.finishNow_Lbl.SetActive(request.showFinishNowLabel);

    if (green) config.greenBtnTxt.SetText(config.language.GetTranslation(request.greenButtonText));
    if (red) config.redBtntxt.SetText(config.language.GetTranslation(request.redButtonText));
    if (!green) config.finishNowAmount.SetText(NumberFormater::Grouped(request.finishNowAmount));
}

void SimpleDialog::CloseBy(Pressed button) {
    pressed = button;
    CloseDialog();
}

void SimpleDialog::CloseDialog() {
    if (!config.dialogAnimations.Object().IsActiveInHierarchy()) return;
    // If this is called again before the dialog is hidden, the request's flag is already false,
    // and |= keeps the true taken the first time.
    closedAsOk |= std::exchange(config.dialogData.useCloseButtonAsOkButton, false);
    config.dialogAnimations.PopOut(true, nullptr, [this] { PopUpFinishedclosing(); });
}

void SimpleDialog::PopUpFinishedclosing() {
    // Everything is read first: a callback may well open the next dialog.
    SimpleDialogData& request = config.dialogData;
    const Pressed button = pressed;
    // Copies, since a setter called from a callback empties the stored delegates, the running one
    // among them.
    const auto green = request.greenButtonDelegate;
    const auto red = request.redButtonDelegate;
    const auto finishNow = request.finishNowButtonDelegate;
    // Only the title's key is logged, since the texts can hold an e-mail address.
    const std::string prefix = fmt::format("Simple dialog: {}", NameOf(request.title));
    const auto run = [&](const std::function<void()>& callback, const char* name,
                         const char* nameWhenAbsent) {
        config.breadcrumb(callback ? prefix + " is executing " + name
                                   : prefix + " doesn't have " + nameWhenAbsent);
        if (callback) callback();
    };

    if (button == Pressed::Green || closedAsOk) {
        run(green, "greenButtonDelegate", "greenButtonDelegate");
    } else {
        config.breadcrumb(prefix + " greenBtn wasn't press, just close simple dialog");
        // Red and finish-now presses that don't count as green pass here too, so the close event
        // comes before their own callback. The pointer is cleared before the raise, so a listener
        // can set a new one.
        RaiseIfSet(std::exchange(request.onCloseSimpleDialogEvent, nullptr));
    }
    if (button == Pressed::Red) run(red, "redButtonDelegate", "redBtnPressed");
    if (button == Pressed::FinishNow)
        run(finishNow, "finishNowButtonDelegate", "finishNowButtonDelegate");
}

void SimpleDialog::DetectIfScrollIsNeeded() {
    // Equal heights count as too tall: a view of 330 scrolls a content of 330, but not one of 328.
    const bool needed =
        config.scrollRect.Object().Frame().Size().y <= config.scrollRect.Content().Frame().Size().y;
    config.scrollbarGO.SetActive(needed);
    config.scrollRect.SetEnabled(needed);
}

}  // namespace brinvale
