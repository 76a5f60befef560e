#pragma once

#include <array>

#include "engine/core/component.h"
#include "foundations/data/game_event.h"
#include "foundations/data/variable.h"
#include "model/town/building_records.h"

namespace brinvale {

class Image;
class LanguageDictionaryDefinition;
class Text;
class TownOperations;
class UIAnimations;
struct SOBuildings;
struct SelectedBuildingEnum;

/// One figure of the information pop-up.
struct InfoItem {
    SceneObject& row;
    Text& title;
    Text& value;
};

/// What a building is, gives and holds, with its countdown, refreshed once a second while open.
class InfoScreen : public Component {
public:
    static constexpr std::size_t itemCount = 4;

    struct Config {
        UIAnimations& popUp;
        const SelectedBuildingEnum& selectedBuilding;
        const SOBuildings& buildings;
        Text& title;
        Text& descriptionTxt;
        Image& buildingImage;
        std::array<InfoItem, itemCount> items;
        const LanguageDictionaryDefinition& language;
        const UintVariable& instantPlayerWood;
        GameEvent& onInfoWindowHasBeenClosed;
        TownOperations& server;
    };
    explicit InfoScreen(Config config) : config(config) {}

    void OpenPopUp();
    void CloseWindow();
    void SetSawmillInfo();
    /// After an upgrade of some building has begun, been done at once or been cancelled.
    void CloseFor(BuildingsEnum building);

private:
    void Fill();
    bool IsOpen() const;
    Routine Refresh();

    Config config;
    RoutineHandle refreshing;
    BuildingsEnum lastOpenedBuilding = BuildingsEnum::None;
};

}  // namespace brinvale
