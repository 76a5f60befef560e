/*
 * Decides when the map's button carries its badge, using marks kept in the device's preferences.
 * Each new list leaves a mark for a location that is dated or locked; a later list that finds the
 * wait over removes the mark and shows the badge. Between lists, a change in stars or the end of
 * the countdown can show it too. Nothing is shown while the map is open.
 */
#include "worldmap/map/world_map_exclamation_mark.h"

#include "engine/core/scene_object.h"
#include "engine/device/preferences.h"
#include "model/worldmap/locations.h"

namespace brinvale {
namespace {

constexpr char LOCATION_WAITING_RELEASE_PREFIX_PLAYER_PREF[] = "location_wait_release_";
constexpr char LOCATION_WAITING_UNLOCK_PREFIX_PLAYER_PREF[] = "location_wait_unlock_";

std::string ReleaseKey(const std::string& location) {
    return LOCATION_WAITING_RELEASE_PREFIX_PLAYER_PREF + location;
}

std::string UnlockKey(const std::string& location) {
    return LOCATION_WAITING_UNLOCK_PREFIX_PLAYER_PREF + location;
}

}  // namespace

void WorldMapExclamationMark::OnCreate() {
    config.exclamationMark.SetActive(false);
}

void WorldMapExclamationMark::CheckLocationsToNotifyRelease() {
    for (const LocationStatus& record : config.locationsList.locations) {
        if (record.release_in > 0) {
            currentSceneWaitingToRelease = record.location;
            Prefs().SetInt(ReleaseKey(record.location), 1);
        }
        // A negative release_in is neither waiting nor released, so its marks stay as they are.
        if (record.release_in != 0) continue;

        ShowIfAwaited(ReleaseKey(record.location));
        if (record.unlocked) {
            ShowIfAwaited(UnlockKey(record.location));
        } else {
            // Released but still locked: from here the wait is for the unlock, which a later list
            // reports.
            currentScenesWaitingToUnlock.insert(record.location);
            Prefs().SetInt(UnlockKey(record.location), 1);
        }
    }
}

void WorldMapExclamationMark::CheckIfLocationHasBeenUnlocked() {
    const auto earned = [this](const LocationStatus& record) {
        // The list still says locked, but the stars suffice: a requirement of 30 is met by exactly
        // 30.
        return !record.unlocked && record.release_in == 0 &&
               record.unlock_requirement <= config.playerStars.Value();
    };
    if (std::ranges::any_of(config.locationsList.locations, earned)) EnableExclamationMark();
}

void WorldMapExclamationMark::EnableExclamationMark() {
    // Dropping the marks keeps the next list from announcing the same news again.
    Prefs().DeleteKey(ReleaseKey(currentSceneWaitingToRelease));
    for (const std::string& location : currentScenesWaitingToUnlock)
        Prefs().DeleteKey(UnlockKey(location));
    Show();
}

void WorldMapExclamationMark::WorldMapOpened() {
    isWorldMapOpened = true;
    config.exclamationMark.SetActive(false);
}

void WorldMapExclamationMark::Show() {
    if (!isWorldMapOpened) config.exclamationMark.SetActive(true);
}

void WorldMapExclamationMark::ShowIfAwaited(const std::string& key) {
    if (!Prefs().HasKey(key)) return;
    // The mark is used up even if the map is open and Show does nothing, so the news does not
    // return after closing.
    Prefs().DeleteKey(key);
    Show();
}

}  // namespace brinvale
