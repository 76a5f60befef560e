/*
 * Shows the location the server drew, first as a spinning roulette and then at rest with its title
 * and country. Both phases read the name from the duel data, so it must be there before the first
 * one starts.
 */
#include "duels/matchmaking/matchmaking_location.h"

#include "duels/matchmaking/location_roulette.h"
#include "duels/matchmaking/matchmaking_panel.h"
#include "engine/core/scene_object.h"
#include "engine/ui/text.h"
#include "foundations/foundation_data.h"
#include "model/duels/duels_data.h"
#include "model/worldmap/worldmap_data.h"

namespace brinvale {
namespace {

constexpr float fadeSpeed = 4;

}  // namespace

void MatchmakingLocation::StartDefiningLocationAnimation() {
    const MatchmakingLocationPanel& location = config.location;
    location.panel.SetActive(true);
    config.motion.SetStatePosition(MatchMakingState::LocationSelect);
    location.definingText.Object().SetActive(true);
    // The title would give the result away while the roulette still turns.
    location.info.SetActive(false);
    location.roulette.StartAnimating(config.data.duels.duelFound.location);
}

void MatchmakingLocation::ShowSelectedLocationInfo() {
    const MatchmakingLocationPanel& location = config.location;
    const auto& language = config.data.foundation.language;
    const auto& list = config.data.worldmap.locationsListScriptable;
    const std::string& name = config.data.duels.duelFound.location;
    // Sets the picture without the roulette's end event, so it also works when no spin came
    // before, as in Restore.
    location.roulette.DisplayLocation(name);
    location.definingText.Object().SetActive(false);
    location.info.SetActive(true);
    // The list counts from 0: index 0 reads "1. ".
    location.title.SetText(std::to_string(list.GetLocationIndex(name) + 1) + ". " +
                           language.GetTranslation(name));
    location.country.SetText(language.GetTranslation("country_" + list.GetLocationCountry(name)));
}

void MatchmakingLocation::Restore() {
    config.location.panel.SetActive(true);
    ShowSelectedLocationInfo();
}

void MatchmakingLocation::FadeOut() {
    config.motion.FadeTo(0, fadeSpeed, true);
}

}  // namespace brinvale
