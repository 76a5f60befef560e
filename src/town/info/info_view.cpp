/*
 * Builds the information pop-up and wires it up: the picture, the description and four rows go
 * into an InfoScreen, which then listens to the town's events. The close button and the three
 * upgrade events lead to closing, and the closing event in turn reaches TouchInput, which may drop
 * the selection.
 */
#include "town/info/info_view.h"

#include "engine/core/scene_object.h"
#include "foundations/data/listen.h"
#include "foundations/foundation_data.h"
#include "foundations/kit/kit.h"
#include "model/currencies/currencies_data.h"
#include "model/town/town_data.h"
#include "town/info/info_screen.h"
#include "town/selection/touch_input.h"

namespace brinvale {
namespace {

/// Ends the building's pop-up and gives its selection back to the bubble it may have.
struct InfoClosing : Component {
    // Lives on the pop-up's holder beside the InfoScreen, which keeps a reference to it.
    GameEvent onInfoWindowHasBeenClosed;
};

// Makes one row with its title, a spacer and its value, in that order. Both texts start empty,
// since InfoScreen::Fill writes them.
InfoItem Item(SceneObject& parent, int index) {
    SceneObject& row = ui::Row(parent, "Item" + std::to_string(index), ui::Sized(0, 70));
    Text& title = ui::Label(row, "", theme::body.Colored(theme::navy).OneLine());
    ui::Spacer(row);
    Text& value = ui::Label(row, "", theme::body.Colored(theme::deepSea).OneLine());
    return {row, title, value};
}

}  // namespace

InfoScreen& BuildInfo(SceneObject& popUps, const TownNeeds& data, TownOperations& server,
                      TouchInput& touch) {
    TownData& town = data.town;
    const auto popUp = ui::PopUp(popUps, "BuildingInfo", "");
    Image& picture = ui::Icon(popUp.body, "", ui::Sized(0, 340));
    Text& description = ui::Label(popUp.body, "", theme::body.Colored(theme::navy));
    // Room for four rows of 70 with three gaps of 6, which is 298 of the 300.
    SceneObject& items =
        ui::Column(popUp.body, "Items", ui::Sized(0, 300), {.spacing = 6, .stretch = true});
    // Added before the InfoScreen, whose configuration needs the event to refer to.
    auto& closing = popUp.holder.Add<InfoClosing>();
    auto& info = popUp.holder.Add<InfoScreen>({
        .popUp = popUp.animations,
        .selectedBuilding = town.selectedBuildingEnum,
        .buildings = town.buildings,
        .title = popUp.title,
        .descriptionTxt = description,
        .buildingImage = picture,
        .items = {Item(items, 0), Item(items, 1), Item(items, 2), Item(items, 3)},
        .language = data.foundation.language,
        .instantPlayerWood = data.currencies.instantPlayerWood,
        .onInfoWindowHasBeenClosed = closing.onInfoWindowHasBeenClosed,
        .server = server,
    });
    popUp.close.onClick.Add(info, &InfoScreen::CloseWindow);
    Listen(town.onSawmillCollectForCalculationEvent, info, &InfoScreen::SetSawmillInfo);
    // Pointers, because a braced list cannot hold references. Each event passes its building on to
    // CloseFor, which compares it with the selection.
    for (BuildingEvent* changed :
         {&town.onBuildingJustStartedUpgradeProgress, &town.onBuildingUpgradedInstantaneously,
          &town.onBuildingUpgradeCanceled})
        Listen(*changed, info, &InfoScreen::CloseFor);
    Listen(closing.onInfoWindowHasBeenClosed, touch,
           &TouchInput::DeactivateIfBuildingHasNotifAfterCloseInfo);
    return info;
}

}  // namespace brinvale
