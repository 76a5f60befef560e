/*
 * Keeps the list of locations and the player's own, and turns location names into enum values by
 * their position in locationNames. A new list is compared with the old one before it replaces it,
 * so the first list, which has nothing to be compared with, reports no unlocks.
 */
#include "model/worldmap/locations.h"

#include <algorithm>

#include "services/analytics_manager.h"
#include "services/first_time.h"

namespace brinvale {

namespace {

std::optional<Locations> FindLocation(std::string_view name) {
    const auto found = std::ranges::find(locationNames, name);
    if (found == std::end(locationNames)) return std::nullopt;
    // Holds only while the enum and locationNames share one order: "dalalven" is found at 2, the
    // value of Locations::dalalven.
    return static_cast<Locations>(found - locationNames);
}

void ReportUnlockOnce(Preferences& preferences, const std::string& location) {
    if (FirstTimeOnDevice(preferences, "location_unlocked:" + location))
        AnalyticsManager::UnlockedLocation(location);
}

}  // namespace

void LocationsListScriptable::SetLocations(std::vector<LocationStatus> newLocations,
                                           Preferences& preferences) {
    for (const LocationStatus& before : locations) {
        const auto now =
            std::ranges::find(newLocations, before.location, &LocationStatus::location);
        if (!before.unlocked && now != newLocations.end() && now->unlocked) {
            ReportUnlockOnce(preferences, now->location);
        }
    }
    locations = std::move(newLocations);
}

std::string LocationsListScriptable::GetLocationCountry(std::string_view name) const {
    if (locations.empty()) return {};
    const LocationStatus& status = locations[GetLocationIndex(name)];
    // Index 0 stands both for the first location and for an unknown name, so the name is compared
    // once more.
    return status.location == name ? status.country : std::string();
}

int LocationsListScriptable::GetLocationIndex(std::string_view name) const {
    // The first entry is not compared, since 0 is the answer anyway when nothing else matches.
    for (int index = static_cast<int>(locations.size()) - 1; index > 0; --index) {
        if (locations[index].location == name) return index;
    }
    return 0;
}

int LocationsListScriptable::UnlockedLocations() const {
    return static_cast<int>(std::ranges::count_if(locations, &LocationStatus::unlocked));
}

void PlayerLocationEnumScriptable::SetLocation(std::string_view name) {
    playerLocation = FindLocation(name).value_or(playerLocation);
}

Locations PlayerLocationEnumScriptable::GetLocationEnum(std::string_view name) {
    return FindLocation(name).value_or(Locations::Belize);
}

}  // namespace brinvale
