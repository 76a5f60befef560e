#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/wire.h"

namespace brinvale {

class Preferences;

/// The fishing locations, in the order of every per-location table.
enum class Locations { Belize, lake_george, dalalven, tokyo_bay, konigssee };

inline constexpr std::string_view locationNames[] = {"belize", "lake_george", "dalalven",
                                                     "tokyo_bay", "konigssee"};

constexpr std::string_view WireName(Locations location) {
    return locationNames[static_cast<int>(location)];
}

/// Where the player is, with the stars won there.
struct Location {
    WIRE(std::string, name);
    WIRE(unsigned, stars);
};

struct LocationStatus {
    WIRE(std::string, location);
    WIRE(std::string, country);
    WIRE(bool, unlocked);
    WIRE(unsigned, unlock_requirement);
    WIRE(unsigned, stars);
    WIRE(int, release_in);  /// Seconds; 0: released; -1: announced without a date.
};

/// Every location, in the order of the world map.
struct LocationsListScriptable {
    /// Also reports the locations that were locked in the previous list and are open in this one.
    void SetLocations(std::vector<LocationStatus> newLocations, Preferences& preferences);
    /// Empty for an unknown location.
    std::string GetLocationCountry(std::string_view name) const;
    /// 0 for an unknown location.
    int GetLocationIndex(std::string_view name) const;
    int UnlockedLocations() const;

    std::vector<LocationStatus> locations;
};

struct PlayerLocationEnumScriptable {
    /// An unknown name changes nothing.
    void SetLocation(std::string_view name);
    /// Belize for an unknown name.
    static Locations GetLocationEnum(std::string_view name);

    Locations playerLocation = Locations::Belize;
};

}  // namespace brinvale
