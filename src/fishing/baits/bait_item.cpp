/*
 * Fills a list entry from a bait and switches its selected look, which SetBait also sets, so a
 * reused entry keeps nothing of its former state.
 */
#include "fishing/baits/bait_item.h"

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "foundations/text/number_formater.h"

namespace brinvale {

void BaitItem::SetBait(const Bait& newBait, bool selected, OnButtonClicked callback) {
    bait = newBait;
    onbuttonclicked = std::move(callback);
    Object().name = bait.bait_name;
    // A negative amount leaves the text blank, while zero still gets its "x".
    config.ribbon.SetInfo(bait.amount < 0 ? "" : "x" + NumberFormater::Format(bait.amount),
                          bait.bait_name);
    ToggleSelection(selected);
}

void BaitItem::ToggleSelection(bool selected) {
    config.background.SetSprite(GetEngine().resources.GetSprite(
        selected ? "bait/selectedBaitBg" : "bait/unselectedBaitBg"));
    config.shine.SetActive(!selected);
    config.tick.SetActive(selected);
}

}  // namespace brinvale
