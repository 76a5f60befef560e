#pragma once

#include <type_traits>

#include "engine/core/component.h"

namespace brinvale {

class FishingOperations;
class TownOperations;
class WorldMapOperations;
struct CurrenciesData;
struct FoundationData;
struct SODuelFound;
struct WorldMapData;

/// The parts of the game's data that these components read.
struct CallerParts {
    /// From the whole of the game's data, in a scene or a test.
    template <class All>
    requires(!std::is_same_v<std::remove_const_t<All>, CallerParts>) CallerParts(All& all)
        : foundation(all.foundation),
          duelFound(all.duels.duelFound),
          currencies(all.currencies),
          worldmap(all.worldmap) {}

    const FoundationData& foundation;
    const SODuelFound& duelFound;
    const CurrenciesData& currencies;
    WorldMapData& worldmap;
};

/// Tells the server how the fight ended.
class FishCatchedServerManager : public Component {
public:
    FishCatchedServerManager(CallerParts data, FishingOperations& server)
        : data(data), server(server) {}

    void OnFishCatched() { Report(true); }
    void OnFishScaped() { Report(false); }

private:
    void Report(bool caught) const;

    CallerParts data;
    FishingOperations& server;
};

/// Keeps the buildings fresh outside the town: asks for them once its scene has started.
class UserBuildingsFishingMode : public Component {
public:
    explicit UserBuildingsFishingMode(TownOperations& server) : server(server) {}

private:
    void OnStart() override { StartRoutine(AskAtEndOfFrame()); }
    Routine AskAtEndOfFrame();

    TownOperations& server;
};

/// A button's shortcut between the first two locations, good for one press each time it is enabled.
class SwitchLocations : public Component {
public:
    SwitchLocations(CallerParts data, WorldMapOperations& server) : data(data), server(server) {}

    void Switch();

private:
    void OnEnable() override { switching = false; }

    CallerParts data;
    WorldMapOperations& server;
    bool switching = false;
};

/// Asks for the fish catalogue when its scene starts.
class FishLabListCall : public Component {
public:
    explicit FishLabListCall(WorldMapOperations& server) : server(server) {}

private:
    void OnStart() override;

    WorldMapOperations& server;
};

}  // namespace brinvale
