/*
 * Makes the two kinds of store page opener, one that hands the link to the shell and one that
 * shows a card built in advance and kept hidden.
 */
#include "services/store_page/store_page.h"

#include "engine/device/shell.h"
#include "foundations/kit/kit.h"

namespace brinvale {

StorePage LinkedStorePage(Shell& shell) {
    // The closure keeps a reference, so the shell must outlive it.
    return [&shell] { shell.OpenLink(storePageLink); };
}

StorePage SandboxStorePage(SceneObject& canvas) {
    SceneObject& card = ui::Panel(canvas, "SandboxStorePage", theme::panel, ui::Sized(900, 700));
    card.SetActive(false);
    ui::Label(card, std::string("Store page (sandbox)"), theme::heading,
              Placement::Top(200, Insets::All(60)));
    ui::Label(card, std::string(storePageLink), theme::note.OneLine(),
              Placement::Fill(Insets::Symmetric(60, 220)))
        .SetLiteral(true);
    ui::CloseButton(card, Placement::At(anchors::topRight, {130, 130}, {20, 20}))
        .onClick.Add(card, [&card] { card.SetActive(false); });
    // Later calls show this same card again; it must still exist then.
    return [&card] { card.SetActive(true); };
}

}  // namespace brinvale
