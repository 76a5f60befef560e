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
    /// The window, and which of its states shows: loading, the next level, or none left.
    struct Window {
        UIAnimations& uiAnimations;
        SceneObject& loadingGO;
        SceneObject& hasUpgradeGO;
        SceneObject& hasntUpgradeGO;
    };

    /// The gear the player has now.
    struct Current {
        Text& titleText;
        Text& descriptionText;
        Text& locationEquipmentText;
        Text& lvlFrameText;
        Text& currentStarsText;
    };

    /// The next level, on the panels with and without the requirement's line.
    struct NextLevel {
        Text& upgradeToNextLevelWithReqText;
        Text& upgradeToNextLevelWithoutReqText;
        Text& nextLevelStarsWithReqText;
        Text& nextLevelStarsWithoutReqText;
        Text& requirementsText;
        SceneObject& hasRequirementsGO;
        SceneObject& hasntRequirementsGO;
    };

    /// The two ways to pay for it.
    struct Prices {
        Text& bucksPriceText;
        Text& goldPriceText;
        SceneObject& bucksBttn;
        SceneObject& goldBttn;
    };

    /// The notice that flies up once a level is bought.
    struct Notification {
        Text& equipmentUpgradedNotificationtxt;
        UIAnimations& equipmentUpgradedNotification;
    };

    struct Config {
        TownNeeds data;
        CurrenciesExchanger& exchanger;
        TownOperations& server;
        Window window;
        Current current;
        NextLevel next;
        Prices prices;
        Notification notification;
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
