/*
 * Shows what the selected building's next level brings and costs, and turns the player's one
 * choice into a server request or a follow-up dialog. Opening fills the window and works out the
 * gold price that later steps reuse. Upgrade and UpgradeInstantaneously then either ask the server
 * or raise one flag, and CloseWindow acts on that flag as the window goes. A building asked for
 * cannot be opened again until Answered is called for it. When the builder is busy, the player may
 * finish the running upgrade for gold, and WaitingInstantResponseToStartUpgrading then goes on
 * with the one first wanted.
 */
#include "town/upgrade/building_upgrade_window.h"

#include <fmt/format.h>

#include "economy/currency/currencies_exchanger.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundations/dialog/simple_dialog_data.h"
#include "foundations/kit/theme.h"
#include "foundations/language/language_dictionary_definition.h"
#include "foundations/popups/ui_animations.h"
#include "foundations/text/number_formater.h"
#include "foundations/text/time_span_formater.h"
#include "model/currencies/currencies_data.h"
#include "model/town/skip_time_formula.h"
#include "model/town/town_data.h"
#include "model/worldmap/fish_lab_list.h"
#include "server/operations/town.h"
#include "town/upgrade/requirement_text.h"
#include "town/upgrade/upgrade_buttons.h"

namespace brinvale {
namespace {

using Dk = DictionaryKeys;

constexpr Color met = Color::Hex(0x35A326);
constexpr Color unmet = Color::Hex(0xE5533D);

/// A figure of the current level and of the next.
struct Stat {
    Dk title;
    int from;
    int to;
    bool plus = true;
    const char* prefix = "";
};

// Gives at most two rows, which with the level and stars of FillStats fill the window's four. A
// building without a case adds none.
std::vector<Stat> ExtraStats(BuildingsEnum building, const BuildingLevel& now,
                             const BuildingLevel& next) {
    switch (building) {
        case BuildingsEnum::fish_lab:
            return {{Dk::upgrade_window_stat_research_crystals, now.crystals_bonus,
                     next.crystals_bonus}};
        case BuildingsEnum::fish_tank:
            return {{Dk::upgrade_window_stat_capacity, now.capacity, next.capacity}};
        case BuildingsEnum::home:
            return {{Dk::upgrade_window_stat_bucks_bonus, now.bucks_bonus, next.bucks_bonus}};
        case BuildingsEnum::restaurant:
            return {{Dk::restaurant_hourly_bucks_tip_bonus, now.hourly_bonus, next.hourly_bonus},
                    {Dk::restaurant_chance_on_vip_orders, now.vip_order_chance,
                     next.vip_order_chance, false, "1:"}};
        case BuildingsEnum::sawmill:
            return {
                {Dk::sawmill_wood_production_hour, now.hourly_production, next.hourly_production},
                {Dk::sawmill_local_storage, now.local_storage, next.local_storage}};
        case BuildingsEnum::wood_storage:
            return {{Dk::wood_storage_storage, now.wood_storage, next.wood_storage}};
        default: return {};
    }
}

// With plus, a capacity going from 10 to 15 reads "10  +5". Without it both values are written
// out, as in "1:20  →  1:15" for the VIP chance.
std::string Change(const Stat& stat) {
    const std::string from = stat.prefix + NumberFormater::Format(stat.from);
    if (stat.plus) return fmt::format("{}  +{}", from, NumberFormater::Format(stat.to - stat.from));
    return fmt::format("{}  \u2192  {}{}", from, stat.prefix, NumberFormater::Format(stat.to));
}

}  // namespace

BuildingUpgradeWindow::BuildingUpgradeWindow(Config config) : config(config) {}

void BuildingUpgradeWindow::OpenWindowUpgradePopUp() {
    ClearAfterClose();
    // Opening the window also gives up an upgrade that was still waiting for another building to
    // be finished.
    waitingToInstantConfirmation = chosen = false;
    displayedBuilding = config.reads.selectedBuilding.selectedBuilding;
    // Until the server answers, the building shows its old level, and a second upgrade of it
    // would be refused.
    if (displayedBuilding == BuildingsEnum::None || asked.contains(displayedBuilding)) return;
    config.window.popUp.Object().SetActive(true);
    config.window.popUp.PopUp();

    const SOBuildings& buildings = config.reads.buildings;
    const auto& language = config.currentLanguage;
    config.window.buildingImage.SetSprite(
        GetEngine().resources.GetSprite("town/" + std::string(WireName(displayedBuilding))));
    config.window.titleText.SetText(
        language.Format(Dk::upgrade_window_title_format,
                        language.GetTranslation(buildings.GetDictionaryKeyOf(displayedBuilding)),
                        buildings.GetNextLevelOf(displayedBuilding)));
    const int time = buildings.GetUpgradeTimeOf(displayedBuilding);
    config.window.remainingTimeText.SetText(
        TimeSpanFormater(language).StaticFormatFromSeconds(time, DateTimeFormat::Long));
    // The price is that of skipping the whole upgrade time, since nothing has started yet.
    // UpgradeInstantaneously, Exchange and SendInstant use this kept figure, so the gold they ask
    // for is what the window shows.
    gold_cost = SkipTimeFormula::CalculateFishGold(time);
    config.costs.goldPriceText.SetText(GoldText(gold_cost));
    FillStats();
    FillCosts();
}

void BuildingUpgradeWindow::FillStats() {
    const Buildings::Building& building = config.reads.buildings.Of(displayedBuilding);
    const int level = building.current_level.level;
    std::vector<Stat> stats = {
        {Dk::upgrade_window_stat_level, level, level + 1, false},
        {Dk::upgrade_window_stat_stars, building.current_level.stars, building.next_level.stars},
    };
    for (const Stat& extra :
         ExtraStats(displayedBuilding, building.current_level, building.next_level))
        stats.push_back(extra);
    for (std::size_t each = 0; each < config.window.stats.size(); ++each) {
        const StatRow& row = config.window.stats[each];
        row.row.SetActive(each < stats.size());
        if (each >= stats.size()) continue;
        row.title.SetText(config.currentLanguage.GetTranslation(stats[each].title));
        row.value.SetText(Change(stats[each]));
    }
}

void BuildingUpgradeWindow::FillCosts() {
    const SOBuildings& buildings = config.reads.buildings;
    const int bucks = buildings.GetUpgradeBucksOf(displayedBuilding);
    const int wood = buildings.GetUpgradeWoodOf(displayedBuilding);
    const auto& currencies = config.reads.currencies;
    config.costs.reqBucksText.SetText(NumberFormater::Format(bucks));
    // Costs that the player can pay are in the ordinary lettering of the cream window.
    config.costs.reqBucksText.SetColor(
        bucks < 0 || currencies.playerBucks.Value >= static_cast<unsigned>(bucks) ? theme::navy
                                                                                  : unmet);
    config.costs.woodRequirement.SetActive(wood >= 1);
    config.costs.reqWoodText.SetText(NumberFormater::Format(wood));
    // A negative cost is raised to 0 before the cast, so it too counts as payable.
    config.costs.reqWoodText.SetColor(
        currencies.playerWood.Value >= static_cast<unsigned>(std::max(wood, 0)) ? theme::navy
                                                                                : unmet);

    meets_all_requirements = true;
    const auto& items = buildings.GetRequirements(displayedBuilding);
    const bool any = buildings.DoesBuildingHaveRequirements(displayedBuilding);
    // Only the first two requirements are shown, and only they count.
    for (std::size_t each = 0; each < config.window.requirements.size(); ++each) {
        const bool shown = any && each < items.size();
        config.window.requirements[each].row.SetActive(shown);
        // The &= calls ShowRequirement even after one has failed, so the second row still gets its
        // own text and colour.
        if (shown)
            meets_all_requirements &=
                ShowRequirement(config.window.requirements[each], items[each]);
    }
}

bool BuildingUpgradeWindow::ShowRequirement(const RequirementRow& row,
                                            const UpgradeRequirementItem& item) const {
    const RequirementJudge judge{config.reads.buildings, config.reads.fishLabList,
                                 config.currentLanguage,
                                 static_cast<long long>(config.reads.currencies.playerStars.Value)};
    const JudgedRequirement judged = judge(item);
    // An unknown type keeps the row's last text.
    if (!judged.text.empty()) row.text.SetText(judged.text);
    row.text.SetColor(judged.met ? met : unmet);
    return judged.met;
}

// Leaves the shortfalls in the two missing fields, where Exchange reads them, so it must run
// before Exchange. With 300 bucks against a cost of 500 and 80 wood against 50, it keeps 200 and 0
// and returns true. A negative bucks cost is never short.
bool BuildingUpgradeWindow::ShortOf(int bucks, int wood) {
    const auto& currencies = config.reads.currencies;
    const long long haveBucks = currencies.playerBucks.Value;
    const long long haveWood = currencies.playerWood.Value;
    missingBucksToUpgrade =
        bucks >= 0 && haveBucks < bucks ? static_cast<int>(bucks - haveBucks) : 0;
    missingWoodToUpgrade = haveWood < wood ? static_cast<int>(wood - haveWood) : 0;
    return missingBucksToUpgrade > 0 || missingWoodToUpgrade > 0;
}

// The checks run in order and the first that fails decides what the player is told: unmet
// requirements, then a busy builder, then missing bucks or wood. At most one flag is set, and only
// when no check fails is the server asked.
void BuildingUpgradeWindow::Upgrade() {
    if (std::exchange(chosen, true)) return;
    const SOBuildings& buildings = config.reads.buildings;
    if (buildings.DoesBuildingHaveRequirements(displayedBuilding) && !meets_all_requirements) {
        showNoMeetReqSimpleDialogAfterClose = true;
    } else if (config.reads.isProgressBarUpgrading.Value) {
        showNoBuilderAvailableAfterClose = true;
    } else if (ShortOf(buildings.GetUpgradeBucksOf(displayedBuilding),
                       buildings.GetUpgradeWoodOf(displayedBuilding))) {
        upgradeType = BuildingUpgradeType::Normal;
        showMissingBucksToExchangeAfterClose = true;
    } else {
        AskUpgrade(displayedBuilding);
    }
    CloseWindow();
}

// A shortage of gold leads to the gold store, and is checked before bucks and wood, which can be
// exchanged for. Whether the builder is busy plays no part here.
void BuildingUpgradeWindow::UpgradeInstantaneously() {
    if (std::exchange(chosen, true)) return;
    const SOBuildings& buildings = config.reads.buildings;
    if (buildings.DoesBuildingHaveRequirements(displayedBuilding) && !meets_all_requirements) {
        showNoMeetReqSimpleDialogAfterClose = true;
    } else if (gold_cost >= 0 &&
               config.reads.currencies.playerGold.Value < static_cast<unsigned>(gold_cost)) {
        showGoldStoreAfterClose = true;
    } else if (ShortOf(buildings.GetUpgradeBucksOf(displayedBuilding),
                       buildings.GetUpgradeWoodOf(displayedBuilding))) {
        upgradeType = BuildingUpgradeType::Instant;
        showMissingBucksToExchangeAfterClose = true;
    } else {
        SendInstant();
        ClearAfterClose();
    }
    CloseWindow();
}

void BuildingUpgradeWindow::SendInstant() {
    // The upgrade has not begun, so its full time is sent as the time left.
    AskInstant(displayedBuilding, config.reads.buildings.GetUpgradeTimeOf(displayedBuilding),
               gold_cost);
}

void BuildingUpgradeWindow::AskUpgrade(BuildingsEnum building) {
    // Noted before the request goes out, so that an answer coming at once would still find the
    // building to erase.
    asked.insert(building);
    config.server.BuildingUpgrade(building);
}

void BuildingUpgradeWindow::AskInstant(BuildingsEnum building, int timeLeft, int gold) {
    asked.insert(building);
    config.server.BuildingUpdateInstant(building, timeLeft, gold);
}

// A flag is cleared as it is read, so closing again does not repeat the follow-up, and closing
// without a choice only pops the window out.
void BuildingUpgradeWindow::CloseWindow() {
    config.window.popUp.PopOut();
    if (std::exchange(showMissingBucksToExchangeAfterClose, false)) {
        // This follow-up waits popUpTime from the start of the pop-out, while the others open
        // straight away.
        CallAfter(config.window.popUp.settings.popUpTime, [this] { Exchange(upgradeType); });
    } else if (std::exchange(showNoMeetReqSimpleDialogAfterClose, false)) {
        NoMeetRequirementsPopUp();
    } else if (std::exchange(showGoldStoreAfterClose, false)) {
        config.onOpenGoldStore.Raise();
    } else if (std::exchange(showNoBuilderAvailableAfterClose, false)) {
        NoBuilderAvailable();
    }
}

void BuildingUpgradeWindow::Exchange(BuildingUpgradeType type) {
    std::vector<MissingCurrency> missing;
    if (missingBucksToUpgrade > 0) missing.push_back({Currencies::FishBuck, missingBucksToUpgrade});
    if (missingWoodToUpgrade > 0) missing.push_back({Currencies::Wood, missingWoodToUpgrade});
    // Copied for the callback, as displayedBuilding changes if the window opens for another
    // building before the exchange is done.
    const BuildingsEnum building = displayedBuilding;
    if (type == BuildingUpgradeType::Normal) {
        config.exchanger.MissingCurrencyCallback(*this, std::move(missing),
                                                 [this, building] { AskUpgrade(building); });
        return;
    }
    // The exchange spends gold, so what is left must still pay for the upgrade.
    config.exchanger.MissingCurrencyCallback(*this, std::move(missing), [this] {
        // With a price of 80 and 100 gold, an exchange that takes 30 leaves 70, so the gold store
        // opens and no upgrade is asked for.
        if (gold_cost >= 0 &&
            config.reads.currencies.playerGold.Value < static_cast<unsigned>(gold_cost))
            config.onOpenGoldStore.Raise();
        else
            SendInstant();
    });
}

// OK goes back through OpenWindowUpgradePopUp, which fills the window again from the current
// selection.
void BuildingUpgradeWindow::NoMeetRequirementsPopUp() {
    config.simpleDialogData.SetOkDialog(
        Dk::building_upgrade_no_meet_popup_title, Dk::building_upgrade_no_meet_popup_message,
        [this] { OpenWindowUpgradePopUp(); }, Dk::SimpleDialog_OK);
}

// Offers to finish the running upgrade for gold so that the builder is free for the displayed
// building. That takes two requests: the instant one is sent on acceptance, and the wanted upgrade
// follows once its answer comes.
void BuildingUpgradeWindow::NoBuilderAvailable() {
    const BuildingsEnum running = config.reads.currentlyUpgradingBuilding.Value;
    const auto& language = config.currentLanguage;
    const int price =
        SkipTimeFormula::CalculateFishGold(config.reads.buildings.GetUpgradeTimeLeftOf(running));
    config.simpleDialogData.SetFinishNowOptionDialog(
        language.GetTranslation(Dk::building_upgrade_no_builder_available_title),
        language.Format(
            Dk::building_upgrade_no_builder_available_message,
            language.GetTranslation(config.reads.buildings.GetDictionaryKeyOf(running))),
        [this, running] {
            // The running upgrade goes on while the dialog is open, so the time and price are
            // worked out again when the player accepts, and may differ from the price the dialog
            // was given.
            const int left = config.reads.buildings.GetUpgradeTimeLeftOf(running);
            const int now = SkipTimeFormula::CalculateFishGold(left);
            ClearAfterClose();
            if (now >= 0 && config.reads.currencies.playerGold.Value < static_cast<unsigned>(now)) {
                config.onOpenGoldStore.Raise();
                return;
            }
            buildingIInstantaneouslyUpgrade = running;
            AskInstant(running, left, now);
            // The answer will need the building to upgrade next and its costs, against which the
            // player's money is checked again then.
            buildingToBeSetToUpgradeWhenInstantRespond = displayedBuilding;
            costOfUpgradeOfBuildingToBeUpgradedWhenInstantRespond_bucks =
                config.reads.buildings.GetUpgradeBucksOf(displayedBuilding);
            costOfUpgradeOfBuildingToBeUpgradedWhenInstantRespond_wood =
                config.reads.buildings.GetUpgradeWoodOf(displayedBuilding);
            waitingToInstantConfirmation = true;
        },
        static_cast<std::uint32_t>(std::max(price, 0)), true);
}

// Runs the second half of NoBuilderAvailable. If home was finished at once to free the builder for
// the fish tank, the answer for home starts the fish tank's upgrade. The waiting flag is taken
// down first, so a later answer does not start it twice, and an answer that nothing waits for is
// ignored.
void BuildingUpgradeWindow::WaitingInstantResponseToStartUpgrading(BuildingsEnum upgraded) {
    if (!std::exchange(waitingToInstantConfirmation, false)) return;
    // The waiting flag is already down, so an answer for a different building ends the plan for
    // the next upgrade.
    if (upgraded != buildingIInstantaneouslyUpgrade) {
        Log("Another building was upgraded at once");
        return;
    }
    if (ShortOf(costOfUpgradeOfBuildingToBeUpgradedWhenInstantRespond_bucks,
                costOfUpgradeOfBuildingToBeUpgradedWhenInstantRespond_wood)) {
        // Exchange upgrades displayedBuilding, so the wanted building is put there before the
        // call.
        displayedBuilding = buildingToBeSetToUpgradeWhenInstantRespond;
        Exchange(BuildingUpgradeType::Normal);
        return;
    }
    AskUpgrade(buildingToBeSetToUpgradeWhenInstantRespond);
}

// Without this call OpenWindowUpgradePopUp would go on returning early for the building. Erasing
// one that was never asked for does nothing.
void BuildingUpgradeWindow::Answered(BuildingsEnum building) {
    asked.erase(building);
}

void BuildingUpgradeWindow::ClearAfterClose() {
    showMissingBucksToExchangeAfterClose = showNoMeetReqSimpleDialogAfterClose =
        showGoldStoreAfterClose = showNoBuilderAvailableAfterClose = false;
}

}  // namespace brinvale
