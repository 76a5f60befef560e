#pragma once

#include "engine/core/component.h"
#include "foundations/data/game_event.h"
#include "town/town_needs.h"

namespace brinvale {

class CurrenciesExchanger;
class SimpleDialogData;
class Text;
class TownOperations;
class UIAnimations;

/// The player's gear at the current location, and its next level for bucks or gold.
class PopUp_EquipmentUpgradeScreen : public Component {
public:
    struct Config {
        UIAnimations& uiAnimations;
        Text& titleText;
        Text& descriptionText;
        Text& locationEquipmentText;
        Text& lvlFrameText;
        Text& currentStarsText;
        Text& upgradeToNextLevelWithReqText;
        Text& upgradeToNextLevelWithoutReqText;
        Text& nextLevelStarsWithReqText;
        Text& nextLevelStarsWithoutReqText;
        Text& requirementsText;
        Text& bucksPriceText;
        Text& goldPriceText;
        SceneObject& bucksBttn;
        SceneObject& goldBttn;
        SceneObject& loadingGO;
        SceneObject& hasUpgradeGO;
        SceneObject& hasntUpgradeGO;
        /// The next level's panels with and without the requirement's line.
        SceneObject& hasRequirementsGO;
        SceneObject& hasntRequirementsGO;
        Text& equipmentUpgradedNotificationtxt;
        UIAnimations& equipmentUpgradedNotification;
        TownNeeds data;
        CurrenciesExchanger& exchanger;
        TownOperations& server;
    };
    explicit PopUp_EquipmentUpgradeScreen(Config config);

    void OpenEquipmentUpgradePopUp();
    void DislpayData();
    void CloseWindow();
    void BuyUpgradeWithBucks();
    void BuyUpgradeWithGold();
    void BuyUpgradeDefinitely(bool bucks);
    void NoMeetRequirementsPopUp();
    void EquipmentHasBeenUpgraded();

private:
    void DisplayCurrentEquipmentInfo();
    void DisplayEquipmentUpgradeInfo();
    void OfferBuyMissingBucks();
    Routine BuyWithBucksAfterTheConfirmation();

    Config config;
    bool loading = false;
    bool meetsRequirements = true;
    bool showShopAfterClose = false;
    bool shopGoldStoreAfterClose = false;
    bool showNoMeetReqSimpleDialogAfterClose = false;
    bool showUpgradedNotification = false;
    /// A purchase is on its way: a reply to an opening before it shows a level already bought.
    bool upgrading = false;
    int missingBucks = 0;
};

}  // namespace brinvale
