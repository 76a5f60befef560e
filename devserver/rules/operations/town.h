#pragma once

#include "rules/turn.h"

namespace brinvale::devserver {

/// The gold that skipping so many seconds costs, as the client prices it.
int SkipTimeGold(int seconds);

/// What the player's wood storage holds.
int WoodCapacity(const Turn& turn);

/// The building that the request names; refuses a name that is no building.
std::string AskedBuilding(const Request& request);

/// The player's buildings as the tables and the clock make them. Making one adds the records
/// that a player saved before the town lacks.
class Town {
public:
    explicit Town(Turn& turn);

    BuildingRecord& Record(const std::string& building);
    const BuildingRecord& Record(const std::string& building) const;
    const BuildingLevel& Level(const std::string& building) const;
    /// Null at the top level.
    const BuildingLevel* Next(const std::string& building) const;

    bool IsFogged(const std::string& building) const;
    bool IsUpgrading(const std::string& building) const { return Record(building).upgradeEnds > 0; }
    /// -1 while none runs, 0 once it waits for its confirmation.
    int UpgradeTimeLeft(const std::string& building) const;
    /// -1 while fogged or paused, and for the two that only hold.
    int NextCollect(const std::string& building) const;
    /// What the sawmill has made and not handed over.
    double SawmillStock() const;
    int WoodCapacity() const { return devserver::WoodCapacity(turn); }
    int TankFish() const;
    bool TankHasRoom() const { return TankFish() < Level("fish_tank").holds; }
    /// The stars, the other buildings and the catch that the level needs are there.
    bool MeetsNeeds(const BuildingLevel& level) const;
    /// Seconds until a producer is due or the upgrade ends; 0 while something waits.
    int Timer() const;

    /// As the buildings reply has it.
    Json Describe(const std::string& building) const;
    /// The upgraded building with the player's new totals.
    Json Upgraded(const std::string& building) const;

    /// The producers that an upgrade stops wait for it.
    void StartUpgrade(const std::string& building);
    /// Gives the new level's stars; the producers that upgrades stop are due at once.
    void FinishUpgrade(const std::string& building);
    /// The stopped producers go on counting where they were.
    void CancelUpgrade(const std::string& building);
    /// What a fog layer hid is ready: the lab is due and the sawmill's stock half full.
    void Reveal(int layer);
    /// Brings the sawmill's stock up to now.
    void SettleSawmill();

private:
    static bool Pauses(const std::string& building);

    Turn& turn;
};

}  // namespace brinvale::devserver
