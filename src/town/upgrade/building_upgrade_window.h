#pragma once

#include <array>
#include <set>

#include "engine/core/component.h"
#include "foundations/data/game_event.h"
#include "foundations/data/variable.h"
#include "model/town/building_records.h"

namespace brinvale {

class CurrenciesExchanger;
class Image;
class LanguageDictionaryDefinition;
class SimpleDialogData;
class Text;
class TownOperations;
class UIAnimations;
struct CurrenciesData;
struct FishLabList;
struct SOBuildings;
struct SelectedBuildingEnum;

/// One line of the window's figures: what it is, and the change that the upgrade brings.
struct StatRow {
    SceneObject& row;
    Text& title;
    Text& value;
};

/// A requirement of the next level, green when met.
struct RequirementRow {
    SceneObject& row;
    Text& text;
};

/// The window that shows what a building's next level brings and costs, and starts its upgrade:
/// by the builder, or at once for gold.
class BuildingUpgradeWindow : public Component {
public:
    enum class BuildingUpgradeType { Normal, Instant };
    static constexpr std::size_t statRows = 4;

    /// The window, and the building's picture, figures and requirements in it.
    struct Window {
        UIAnimations& popUp;
        Image& buildingImage;
        Text& titleText;
        Text& remainingTimeText;
        std::array<StatRow, statRows> stats;
        std::array<RequirementRow, 2> requirements;
    };

    /// What the next level costs: bucks and wood by the builder, gold at once.
    struct Costs {
        Text& reqBucksText;
        SceneObject& woodRequirement;
        Text& reqWoodText;
        Text& goldPriceText;
    };

    /// What it reads of the town and the player.
    struct Reads {
        SOBuildings& buildings;
        const FishLabList& fishLabList;
        const SelectedBuildingEnum& selectedBuilding;
        const BuildingVariable& currentlyUpgradingBuilding;
        const BoolVariable& isProgressBarUpgrading;
        const CurrenciesData& currencies;
    };

    struct Config {
        const LanguageDictionaryDefinition& currentLanguage;
        SimpleDialogData& simpleDialogData;
        const GameEvent& onOpenGoldStore;
        CurrenciesExchanger& exchanger;
        TownOperations& server;
        Reads reads;
        Window window;
        Costs costs;
    };
    explicit BuildingUpgradeWindow(Config config);

    void OpenWindowUpgradePopUp();
    void Upgrade();
    void UpgradeInstantaneously();
    void CloseWindow();
    void NoMeetRequirementsPopUp();
    void NoBuilderAvailable();
    void WaitingInstantResponseToStartUpgrading(BuildingsEnum upgraded);
    /// The server has answered an upgrade of the building.
    void Answered(BuildingsEnum building);

    int GoldCost() const { return gold_cost; }
    BuildingsEnum DisplayedBuilding() const { return displayedBuilding; }

private:
    void FillStats();
    void FillCosts();
    bool ShowRequirement(const RequirementRow& row, const UpgradeRequirementItem& item) const;
    bool ShortOf(int bucks, int wood);
    void Exchange(BuildingUpgradeType type);
    void SendInstant();
    /// Each upgrade asked for is held until the server answers it.
    void AskUpgrade(BuildingsEnum building);
    void AskInstant(BuildingsEnum building, int timeLeft, int gold);
    void ClearAfterClose();

    Config config;
    BuildingsEnum displayedBuilding = BuildingsEnum::None;
    /// The buildings whose upgrade is asked for, and not yet answered.
    std::set<BuildingsEnum> asked;
    int gold_cost = 0;
    bool meets_all_requirements = true;
    bool showMissingBucksToExchangeAfterClose = false;
    bool showNoMeetReqSimpleDialogAfterClose = false;
    bool showGoldStoreAfterClose = false;
    bool showNoBuilderAvailableAfterClose = false;
    int missingBucksToUpgrade = 0;
    int missingWoodToUpgrade = 0;
    BuildingUpgradeType upgradeType = BuildingUpgradeType::Normal;
    BuildingsEnum buildingIInstantaneouslyUpgrade = BuildingsEnum::None;
    BuildingsEnum buildingToBeSetToUpgradeWhenInstantRespond = BuildingsEnum::None;
    int costOfUpgradeOfBuildingToBeUpgradedWhenInstantRespond_bucks = 0;
    int costOfUpgradeOfBuildingToBeUpgradedWhenInstantRespond_wood = 0;
    bool waitingToInstantConfirmation = false;
    /// The window takes one choice each time it opens: a second tap as it closes would repeat it.
    bool chosen = false;
};

}  // namespace brinvale
