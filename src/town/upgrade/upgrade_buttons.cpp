/*
 * Ends a running upgrade early, for gold or by cancelling it. FinishNowButton keeps a price in
 * step with the selected building's remaining time from ShowPrice until CancelPrice, and a press
 * sends that price or asks for the gold store. CancelButton sends its request only after a yes in
 * the dialog, and holds back a repeat for the same building until Cancelled is called.
 */
#include "town/upgrade/upgrade_buttons.h"

#include "engine/ui/text.h"
#include "foundations/data/listen.h"
#include "foundations/dialog/simple_dialog_data.h"
#include "model/town/skip_time_formula.h"
#include "model/town/town_data.h"
#include "server/operations/town.h"

namespace brinvale {

std::string GoldText(int gold) {
    std::string digits = std::to_string(gold < 0 ? -gold : gold);
    // Spaces go in from the right, so the positions still to come stay valid: 1234567 becomes
    // "1234 567", then "1 234 567".
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, " ");
    return gold < 0 ? "-" + digits : digits;
}

void FinishNowButton::ShowPrice() {
    upgradeTimeLeft =
        config.buildings.GetUpgradeTimeLeftOf(config.selectedBuilding.selectedBuilding);
    gold_cost = SkipTimeFormula::CalculateFishGold(upgradeTimeLeft);
    config.priceText.SetText(GoldText(gold_cost));
    checking = mustTick = true;
}

void FinishNowButton::Tick() {
    if (!mustTick || !checking) return;
    Reprice();
}

void FinishNowButton::Reprice() {
    // Stored even when the price stays the same, because ButtonPressed sends the time along with
    // the price.
    upgradeTimeLeft =
        config.buildings.GetUpgradeTimeLeftOf(config.selectedBuilding.selectedBuilding);
    const int price = SkipTimeFormula::CalculateFishGold(upgradeTimeLeft);
    if (price == gold_cost) return;
    gold_cost = price;
    config.priceText.SetText(GoldText(gold_cost));
}

void FinishNowButton::ButtonPressed() {
    if (gold_cost < 0 || config.playerGold.Value >= static_cast<unsigned>(gold_cost)) {
        config.server.BuildingUpdateInstant(config.selectedBuilding.selectedBuilding,
                                            upgradeTimeLeft, gold_cost);
        CancelPrice();
    } else {
        RaiseIfSet(config.onOpenGoldStore);
    }
}

void CancelButton::ButtonPressed() {
    // The building is fixed at the press, so a selection that changes while the dialog is open
    // does not redirect the answer.
    internalSelectedBuilding = config.selectedBuilding.selectedBuilding;
    config.simpleDialog.SetOptionsDialog(
        DictionaryKeys::cancel_upgrade_dialog_title, DictionaryKeys::cancel_upgrade_dialog_message,
        [this] {
            // A dialog answered late may find the upgrade over.
            if (sent == internalSelectedBuilding ||
                config.buildings.GetUpgradeTimeLeftOf(internalSelectedBuilding) < 0)
                return;
            sent = internalSelectedBuilding;
            config.server.BuildingUpgradeCancel(internalSelectedBuilding);
        },
        DictionaryKeys::SimpleDialog_YES, DictionaryKeys::SimpleDialog_NO);
}

void CancelButton::Cancelled() {
    sent = BuildingsEnum::None;
}

}  // namespace brinvale
