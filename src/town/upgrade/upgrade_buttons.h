#pragma once

#include <string>

#include "foundations/data/game_event.h"
#include "foundations/data/variable.h"
#include "foundations/ticker/ticker.h"
#include "model/town/building_records.h"

namespace brinvale {

class SimpleDialogData;
class Text;
class TownOperations;
struct SOBuildings;
struct SelectedBuildingEnum;

/// Gold written as the town writes prices: "1 250".
std::string GoldText(int gold);

/// The finish-now option of an upgrading building: its price falls as the time runs out.
class FinishNowButton : public Ticker {
public:
    struct Config {
        const SOBuildings& buildings;
        const SelectedBuildingEnum& selectedBuilding;
        Text& priceText;
        const UintVariable& playerGold;
        const GameEvent* onOpenGoldStore;
        TownOperations& server;
    };
    explicit FinishNowButton(Config config) : config(config) {}

    void ShowPrice();
    void CancelPrice() { checking = mustTick = false; }
    void ButtonPressed();
    void Tick() override;

    int GoldCost() const { return gold_cost; }

private:
    void Reprice();

    Config config;
    int gold_cost = 0;
    int upgradeTimeLeft = 0;
    bool checking = false;
    bool mustTick = false;
};

/// The cancel option of an upgrading building, which asks first.
class CancelButton : public Component {
public:
    struct Config {
        const SOBuildings& buildings;
        const SelectedBuildingEnum& selectedBuilding;
        SimpleDialogData& simpleDialog;
        TownOperations& server;
    };
    explicit CancelButton(Config config) : config(config) {}

    void ButtonPressed();
    /// The reply to a cancel has come.
    void Cancelled();

private:
    Config config;
    BuildingsEnum internalSelectedBuilding = BuildingsEnum::None;
    /// Whose cancel awaits its reply: a second would be refused, the upgrade being gone.
    BuildingsEnum sent = BuildingsEnum::None;
};

}  // namespace brinvale
