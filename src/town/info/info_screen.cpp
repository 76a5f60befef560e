/*
 * Opens, fills and closes the information pop-up of the selected building. OpenPopUp writes the
 * texts, fills the rows and starts Refresh, which calls Fill once a second until CloseWindow stops
 * it. Fill reads the shared selection and the building's record afresh on each call, so levels,
 * stocks and countdowns stay current without being handed in. Closing raises an event, through
 * which the selection can be given up.
 */
#include "town/info/info_screen.h"

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundations/language/language_dictionary_definition.h"
#include "foundations/popups/ui_animations.h"
#include "foundations/text/number_formater.h"
#include "foundations/text/time_span_formater.h"
#include "model/town/town_data.h"
#include "server/operations/town.h"

namespace brinvale {
namespace {

using Dk = DictionaryKeys;
using NumberFormater::Format;

// One row's content: the key of its label, translated only when the row is written, and a value
// already formatted as text.
struct Figure {
    Dk title;
    std::string value;
};

}  // namespace

// With no building selected it returns before touching the window, so a pop-up never opens without
// a subject.
void InfoScreen::OpenPopUp() {
    const BuildingsEnum building = config.selectedBuilding.selectedBuilding;
    if (building == BuildingsEnum::None) return;
    const auto& language = config.language;
    config.title.SetText(
        language.Format(Dk::info_title_format,
                        language.GetTranslation(config.buildings.GetDictionaryKeyOf(building)),
                        config.buildings.GetCurrentLevelOf(building)));
    config.descriptionTxt.SetText(
        language.GetTranslation(config.buildings.GetDescriptionKeyOf(building)));
    config.popUp.Object().SetActive(true);
    // Asked for before the first fill, which therefore shows the figures known so far;
    // SetSawmillInfo fills the rows again later.
    if (building == BuildingsEnum::sawmill) config.server.BuildingPreCollectForSawmill();
    config.popUp.PopUp();
    Fill();
    // An earlier loop is stopped first, so opening twice in a row never leaves two loops filling
    // the same rows.
    refreshing.Stop();
    refreshing = StartRoutine(Refresh());
}

// Waits before it fills, because OpenPopUp has just done so. The loop has no end of its own and
// runs until its handle is stopped.
Routine InfoScreen::Refresh() {
    while (true) {
        co_await Seconds(1);
        Fill();
    }
}

void InfoScreen::Fill() {
    const BuildingsEnum building = config.selectedBuilding.selectedBuilding;
    if (building == BuildingsEnum::None) return;
    // Kept apart from the selection so that SetSawmillInfo can tell which building the rows were
    // last filled for.
    lastOpenedBuilding = building;
    const Buildings::Building& record = config.buildings.Of(building);
    const BuildingLevel& level = record.current_level;
    config.buildingImage.SetSprite(
        GetEngine().resources.GetSprite("town/" + std::string(WireName(building))));
    // The sign of the seconds picks the text: 0 says collect now, 90 gives a countdown of 90
    // seconds, and -1 says the building is upgrading. The return type is deduced, so all three
    // branches must yield the same type.
    const auto next = [&] {
        const int seconds = config.buildings.GetNextCollectOf(building);
        if (seconds == 0) return config.language.GetTranslation(Dk::info_collect_now);
        if (seconds > 0) return TimeSpanFormater(config.language).DinamicFormatFromSeconds(seconds);
        return config.language.GetTranslation(Dk::info_upgrading);
    };
    // Stars come first for every building, and the switch adds the rest. The restaurant adds
    // three, which makes four and uses up itemCount; a fifth figure would find no row and be left
    // out.
    std::vector<Figure> figures = {{Dk::upgrade_window_stat_stars, Format(level.stars)}};
    switch (building) {
        case BuildingsEnum::fish_lab:
            figures.push_back(
                {Dk::upgrade_window_stat_research_crystals, Format(level.crystals_bonus)});
            figures.push_back({Dk::info_fishLab_home_nextBonus, next()});
            break;
        case BuildingsEnum::fish_tank:
            figures.push_back(
                {Dk::upgrade_window_stat_capacity,
                 Format(config.buildings.fish_tank.fishes) + "/" + Format(level.capacity)});
            break;
        case BuildingsEnum::home:
            figures.push_back({Dk::upgrade_window_stat_bucks_bonus, Format(level.bucks_bonus)});
            figures.push_back({Dk::info_fishLab_home_nextBonus, next()});
            break;
        case BuildingsEnum::restaurant:
            figures.push_back({Dk::restaurant_hourly_bucks_tip_bonus, Format(level.hourly_bonus)});
            figures.push_back({Dk::info_fishLab_home_nextBonus, next()});
            figures.push_back(
                {Dk::restaurant_chance_on_vip_orders, "1:" + Format(level.vip_order_chance)});
            break;
        case BuildingsEnum::sawmill:
            figures.push_back({Dk::sawmill_wood_production_hour, Format(level.hourly_production)});
            figures.push_back(
                {Dk::sawmill_local_storage, Format(config.buildings.sawmill.uncollected) + " / " +
                                                Format(level.local_storage)});
            break;
        case BuildingsEnum::wood_storage:
            figures.push_back({Dk::wood_storage_storage, Format(config.instantPlayerWood.Value) +
                                                             " / " + Format(level.wood_storage)});
            break;
        default: break;
    }
    // Goes over the rows, not the figures, so that spare ones are hidden: the sawmill has two
    // figures, so rows 0 and 1 show and rows 2 and 3 are switched off.
    for (std::size_t each = 0; each < config.items.size(); ++each) {
        const InfoItem& item = config.items[each];
        item.row.SetActive(each < figures.size());
        if (each >= figures.size()) continue;
        item.title.SetText(config.language.GetTranslation(figures[each].title));
        item.value.SetText(figures[each].value);
    }
}

// The rows are rebuilt from the record each second, so the pre-collect reply shows at once.
void InfoScreen::SetSawmillInfo() {
    if (IsOpen() && lastOpenedBuilding == BuildingsEnum::sawmill) Fill();
}

bool InfoScreen::IsOpen() const {
    return config.popUp.Object().IsActive();
}

// Does nothing on a closed window, so the closing event is not raised a second time.
void InfoScreen::CloseWindow() {
    if (!config.popUp.Object().IsActive()) return;
    refreshing.Stop();
    config.onInfoWindowHasBeenClosed.Raise();
    config.popUp.PopOut();
}

// An upgrade of another building leaves the window open; only the one now selected closes it.
void InfoScreen::CloseFor(BuildingsEnum building) {
    if (building == config.selectedBuilding.selectedBuilding && config.popUp.Object().IsActive())
        CloseWindow();
}

}  // namespace brinvale
