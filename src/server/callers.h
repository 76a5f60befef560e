#pragma once

#include "engine/core/component.h"

namespace brinvale {

struct GameData;

/// Tells the server how the fight ended.
class FishCatchedServerManager : public Component {
public:
    explicit FishCatchedServerManager(const GameData& data) : data(data) {}

    void OnFishCatched() { Report(true); }
    void OnFishScaped() { Report(false); }

private:
    void Report(bool caught) const;

    const GameData& data;
};

/// Keeps the buildings fresh outside the town: asks for them once its scene has started.
class UserBuildingsFishingMode : public Component {
    void OnStart() override { StartRoutine(AskAtEndOfFrame()); }
    Routine AskAtEndOfFrame();
};

/// A button's shortcut between the first two locations, good for one press each time it is enabled.
class SwitchLocations : public Component {
public:
    explicit SwitchLocations(const GameData& data) : data(data) {}

    void Switch();

private:
    void OnEnable() override { switching = false; }

    const GameData& data;
    bool switching = false;
};

/// Asks for the fish catalogue when its scene starts.
class FishLabListCall : public Component {
    void OnStart() override;
};

}  // namespace brinvale
