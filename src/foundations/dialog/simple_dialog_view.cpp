/*
 * Builds the message dialog's window with all three buttons and wires it to a request. The button
 * texts start empty because ShowControls fills and shows the right ones for each request. The
 * dialog keeps references to the request, the language and the built elements, so these must live
 * as long as it does.
 */
#include "foundations/data/listen.h"
#include "foundations/dialog/simple_dialog.h"
#include "foundations/foundation_data.h"
#include "foundations/kit/kit.h"

namespace brinvale {

SimpleDialog& BuildSimpleDialog(SceneObject& canvas, Breadcrumb breadcrumb) {
    return BuildSimpleDialog(canvas, ui::DataOf(canvas).simpleDialogData, "SimpleDialog",
                             std::move(breadcrumb));
}

// The breadcrumb must hold a function, as the dialog calls it on closing without a check.
SimpleDialog& BuildSimpleDialog(SceneObject& canvas, SimpleDialogData& request,
                                const std::string& name, Breadcrumb breadcrumb) {
    FoundationData& data = ui::DataOf(canvas);
    const auto popUp = ui::PopUp(canvas, name, "");

    // The message's minimum height below stays under these 330, because DetectIfScrollIsNeeded
    // takes equal heights for a text that must scroll.
    SceneObject& textArea = popUp.body.AddChild("Message", ui::Sized(0, 330));
    const auto scroll = ui::ScrollList(textArea, Placement::Fill(), {});
    Text& description = ui::Label(scroll.content, "", theme::body);
    description.Object().name = "Description";
    // A short message stands in the middle of its area, without making it scroll.
    description.Object().Add<LayoutElement>({.minHeight = 328});

    const auto no = ui::TextButton(popUp.footer, "No", theme::red, "");
    const auto yes = ui::TextButton(popUp.footer, "Yes", theme::green, "");
    const auto finishNow = ui::PriceButton(popUp.footer, "FinishNow", theme::gold, "icons/gold");
    Text& finishLabel =
        ui::Label(*finishNow.label.Object().Parent(), DictionaryKeys::SimpleDialog_FinishNow,
                  theme::smallButtonText.Outlined(theme::gold.outline));
    // Added after the price label, so it has to be moved to stand first among its siblings.
    finishLabel.Object().SetSiblingIndex(0);
    finishNow.object.Add<LayoutElement>({.width = 580, .minWidth = 560});
    no.object.Add<LayoutElement>({.width = theme::buttonSize.x, .minWidth = 240});

    auto& dialog = popUp.holder.Add<SimpleDialog>({
        .dialogAnimations = popUp.animations,
        .yes_Btn = yes.object,
        .no_Btn = no.object,
        .finishNow_Btn = finishNow.object,
        .finishNow_Lbl = finishLabel.Object(),
        .title = popUp.title,
        .description = description,
        .finishNowAmount = finishNow.label,
        .greenBtnTxt = yes.label,
        .redBtntxt = no.label,
        .scrollbarGO = scroll.bar,
        .scrollRect = scroll.view,
        .language = data.language,
        .dialogData = request,
        .breadcrumb = std::move(breadcrumb),
    });

    // Heard while the holder, where the dialog sits, is active; ShowDialog itself activates the
    // object of the animations.
    Listen(request.launchSimpleDialog, dialog, &SimpleDialog::ShowDialog);
    yes.onClick.Add(dialog, &SimpleDialog::GreenButtonPressed);
    no.onClick.Add(dialog, &SimpleDialog::RedButtonPressed);
    finishNow.onClick.Add(dialog, &SimpleDialog::FinishNowPressed);
    // Records no button, so it counts as green only if the request asked for that with
    // UseCloseOkButton.
    popUp.close.onClick.Add(dialog, &SimpleDialog::CloseDialog);
    return dialog;
}

}  // namespace brinvale
