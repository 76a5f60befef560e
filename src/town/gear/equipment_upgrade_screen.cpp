/*
 * Shows the gear at the player's location with its next level, and runs the purchase of that
 * level. Opening requests the equipment info and leaves the window on its loading state until the
 * reply reaches DislpayData, which fills the texts and picks the panel to show. A purchase passes
 * through BuyUpgradeDefinitely to the server; its reply asks for the info again, and that second
 * reply brings the new level and the notice. When a purchase can't go ahead, a flag records why,
 * the window closes, and CloseWindow opens the matching follow-up.
 */
#include "town/gear/equipment_upgrade_screen.h"

#include "economy/currency/currencies_exchanger.h"
#include "engine/core/scene_object.h"
#include "engine/ui/text.h"
#include "foundations/dialog/simple_dialog_data.h"
#include "foundations/foundation_data.h"
#include "foundations/kit/theme.h"
#include "foundations/popups/ui_animations.h"
#include "foundations/sound/sound_manager.h"
#include "model/currencies/currencies_data.h"
#include "model/town/town_data.h"
#include "model/worldmap/worldmap_data.h"
#include "server/operations/town.h"
#include "town/town_needs.h"
#include "town/upgrade/requirement_text.h"
#include "town/upgrade/upgrade_buttons.h"

namespace brinvale {
namespace {

using Dk = DictionaryKeys;

constexpr Color met = Color::Hex(0x35A326);
constexpr Color unmet = Color::Hex(0xE5533D);

}  // namespace

PopUp_EquipmentUpgradeScreen::PopUp_EquipmentUpgradeScreen(Config config) : config(config) {}

// `loading` stays set until CloseWindow, not just until the reply, so a second call while the
// window is open does nothing. The follow-up flags are cleared here because CloseWindow reads them
// without resetting them; one left over would send a plain close to a shop or dialog.
void PopUp_EquipmentUpgradeScreen::OpenEquipmentUpgradePopUp() {
    if (loading) return;
    showShopAfterClose = shopGoldStoreAfterClose = showNoMeetReqSimpleDialogAfterClose = false;
    loading = true;
    config.window.hasUpgradeGO.SetActive(false);
    config.window.hasntUpgradeGO.SetActive(false);
    config.window.loadingGO.SetActive(true);
    config.server.EquipmentInfo();
    config.window.uiAnimations.Object().SetActive(true);
    config.window.uiAnimations.PopUp();
}

void PopUp_EquipmentUpgradeScreen::DislpayData() {
    // While a purchase is pending, an info reply passes only once EquipmentHasBeenUpgraded has set
    // the notification flag. A late reply to the opening is dropped here and the window stays on
    // loading.
    if (upgrading && !showUpgradedNotification) return;
    upgrading = false;
    config.window.loadingGO.SetActive(false);
    DisplayCurrentEquipmentInfo();
    DisplayEquipmentUpgradeInfo();
    // Reading the flag also clears it, so the notice flies once for each purchase and not on later
    // openings.
    if (!std::exchange(showUpgradedNotification, false)) return;
    config.notification.equipmentUpgradedNotificationtxt.SetText(
        config.data.foundation.language.Format(Dk::equipmentupgrade_notification_message_format,
                                               config.data.town.playerEquipment.equipment.level));
    config.notification.equipmentUpgradedNotification.FlyFromBottomToTopAndFade();
}

void PopUp_EquipmentUpgradeScreen::DisplayCurrentEquipmentInfo() {
    const auto& language = config.data.foundation.language;
    const Equipment& equipment = config.data.town.playerEquipment.equipment;
    const std::string location =
        language.GetTranslation(config.data.worldmap.playerLocationName.Value);
    config.current.titleText.SetText(
        language.Format(Dk::equipmentupgrade_title_format, location, equipment.level));
    config.current.descriptionText.SetText(
        language.Format(Dk::equipmentupgrade_description_format, location));
    config.current.locationEquipmentText.SetText(
        language.Format(Dk::equipmentupgrade_locationequipment_format, location));
    config.current.currentStarsText.SetText(
        language.Format(Dk::equipmentupgrade_suitable_for_fish, equipment.max_power));
    config.current.lvlFrameText.SetText(
        language.Format(Dk::equipmentupgrade_lvl_tag, equipment.level));
}

// Without a next level the texts, prices and `meetsRequirements` keep their last values, which
// matters little as the panel that holds them is hidden.
void PopUp_EquipmentUpgradeScreen::DisplayEquipmentUpgradeInfo() {
    const TownData& town = config.data.town;
    const auto& language = config.data.foundation.language;
    const bool hasUpgrade = town.equipmentHasUpgrade.Value;
    const EquipmentUpgrade& next = town.equipmentUpgrade.upgrade;
    if (hasUpgrade) {
        const std::string upgradeTo =
            language.Format(Dk::equipmentupgrade_upgrade_to_level_format, next.level);
        const std::string stars =
            language.Format(Dk::equipmentupgrade_suitable_for_fish, next.max_power);
        // Both panels get the same texts, so which of them shows can be decided further down.
        for (Text* text : {&config.next.upgradeToNextLevelWithReqText,
                           &config.next.upgradeToNextLevelWithoutReqText})
            text->SetText(upgradeTo);
        for (Text* text :
             {&config.next.nextLevelStarsWithReqText, &config.next.nextLevelStarsWithoutReqText})
            text->SetText(stars);
        const bool hasRequirement = town.equipmentUpgradeHasRequirements.Value;
        const auto& items = town.equipmentUpgradeRequirements.requirements;
        // Starts true when the server names no requirement, and is then replaced by the judge's
        // verdict if there is one to judge. Both buy methods rely on this value, so it must be set
        // on each display of an upgrade.
        meetsRequirements = !hasRequirement;
        // Only the first requirement counts; one that decodes to nothing is none.
        if (hasRequirement && !items.empty()) {
            const RequirementJudge judge{
                town.buildings, config.data.worldmap.fishLabList, language,
                static_cast<long long>(config.data.currencies.playerStars.Value), true};
            const JudgedRequirement judged = judge(items.front());
            if (!judged.text.empty()) config.next.requirementsText.SetText(judged.text);
            meetsRequirements = judged.met;
            config.next.requirementsText.SetColor(judged.met ? met : unmet);
        } else if (hasRequirement) {
            // A requirement is announced but the list is empty: nothing can be judged, so it
            // counts as met and the panel without the line is shown.
            meetsRequirements = true;
        }
        const bool showsRequirement = hasRequirement && !items.empty();
        config.next.hasRequirementsGO.SetActive(showsRequirement);
        config.next.hasntRequirementsGO.SetActive(!showsRequirement);
        config.prices.bucksPriceText.SetText(GoldText(static_cast<int>(next.bucks)));
        config.prices.goldPriceText.SetText(GoldText(static_cast<int>(next.gold)));
        // A price of 0 means that currency isn't offered: with 5 bucks and 0 gold, only the bucks
        // button shows.
        config.prices.bucksBttn.SetActive(next.bucks != 0);
        config.prices.goldBttn.SetActive(next.gold != 0);
    }
    config.window.hasUpgradeGO.SetActive(hasUpgrade);
    config.window.hasntUpgradeGO.SetActive(!hasUpgrade);
}

// The requirement is checked before the price, so missing bucks are offered only to a player who
// could use them. The early return after a purchase keeps the window open, on loading, for the
// reply.
void PopUp_EquipmentUpgradeScreen::BuyUpgradeWithBucks() {
    if (upgrading) return;
    const EquipmentUpgrade& next = config.data.town.equipmentUpgrade.upgrade;
    const auto bucks = config.data.currencies.playerBucks.Value;
    if (!meetsRequirements) {
        showNoMeetReqSimpleDialogAfterClose = true;
    } else if (bucks >= next.bucks) {
        BuyUpgradeDefinitely(true);
        return;
    } else {
        // Kept in a member because the offer is made after the window has closed. At a price of 30
        // with 12 in hand, 18 are missing.
        missingBucks = static_cast<int>(next.bucks - bucks);
        showShopAfterClose = true;
    }
    CloseWindow();
}

// Here the price comes first: a player short of gold goes to the gold store even if the
// requirement is unmet too.
void PopUp_EquipmentUpgradeScreen::BuyUpgradeWithGold() {
    if (upgrading) return;
    const EquipmentUpgrade& next = config.data.town.equipmentUpgrade.upgrade;
    if (config.data.currencies.playerGold.Value < next.gold) {
        shopGoldStoreAfterClose = true;
    } else if (meetsRequirements) {
        BuyUpgradeDefinitely(false);
        return;
    } else {
        showNoMeetReqSimpleDialogAfterClose = true;
    }
    CloseWindow();
}

void PopUp_EquipmentUpgradeScreen::BuyUpgradeDefinitely(bool bucks) {
    // Once: a second exchange's confirmation, or a tap, would buy the level after it unasked.
    if (upgrading) return;
    config.server.EquipmentUpgrade(bucks ? Currencies::FishBuck : Currencies::FishGold);
    // Stays set if the window is closed meanwhile, so reopening it before the reply can't start a
    // second purchase.
    upgrading = true;
    showNoMeetReqSimpleDialogAfterClose = showShopAfterClose = false;
    config.window.hasUpgradeGO.SetActive(false);
    config.window.hasntUpgradeGO.SetActive(false);
    config.window.loadingGO.SetActive(true);
}

// Clearing `loading` first lets the follow-ups open this window again; otherwise
// OpenEquipmentUpgradePopUp would return at once. At most one follow-up runs, after a delay of
// popUpTime that leaves the closing animation its time.
void PopUp_EquipmentUpgradeScreen::CloseWindow() {
    loading = false;
    config.window.uiAnimations.PopOut();
    const float after = config.window.uiAnimations.settings.popUpTime;
    if (showShopAfterClose) {
        CallAfter(after, [this] { OfferBuyMissingBucks(); });
    } else if (shopGoldStoreAfterClose) {
        CallAfter(after, [this] { config.data.openGoldStore.Raise(); });
    } else if (showNoMeetReqSimpleDialogAfterClose) {
        CallAfter(after, [this] { NoMeetRequirementsPopUp(); });
    }
}

void PopUp_EquipmentUpgradeScreen::OfferBuyMissingBucks() {
    config.exchanger.MissingCurrencyCallback(*this, {{Currencies::FishBuck, missingBucks}}, [this] {
        StartRoutine(BuyWithBucksAfterTheConfirmation());
    });
}

// Reopens the window and waits out its animation before buying. The price isn't compared again,
// and the requirement was already met when the missing bucks were counted.
Routine PopUp_EquipmentUpgradeScreen::BuyWithBucksAfterTheConfirmation() {
    OpenEquipmentUpgradePopUp();
    co_await Seconds(config.window.uiAnimations.settings.popUpTime);
    BuyUpgradeDefinitely(true);
}

// The dialog's callback brings the player back to this window, with freshly requested info.
void PopUp_EquipmentUpgradeScreen::NoMeetRequirementsPopUp() {
    config.data.foundation.simpleDialogData.SetOkDialog(
        Dk::equipmentupgrade_no_met_req_title, Dk::equipmentupgrade_no_met_req_message,
        [this] { OpenEquipmentUpgradePopUp(); }, Dk::SimpleDialog_OK);
}

void PopUp_EquipmentUpgradeScreen::EquipmentHasBeenUpgraded() {
    PlaySfx(SfxKeys::sfx_027_fnished_construction);
    // Must be set before the reply to the request below arrives, or DislpayData would drop it as
    // out of date. `upgrading` is left for DislpayData to clear.
    showUpgradedNotification = true;
    config.server.EquipmentInfo();
}

}  // namespace brinvale
