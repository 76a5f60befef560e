/*
 * Picks the camera's background and lens flare once, on creation, from a table indexed by
 * location. A duel takes the location from its place, other play from the player's own. Afterwards
 * the camera's clips animate brightNessLevel, and FlareControl copies it to the flare on each
 * update.
 */
#include "fishing/camera/camera_location_seter.h"

#include "engine/world/camera.h"
#include "engine/world/lens_flare.h"
#include "fishing/fishing_place.h"
#include "model/worldmap/locations.h"

namespace brinvale {
namespace {

struct CameraLocationProperties {
    Color backgroundColor;
    bool enableLensflare = false;
    int flareIndex = 0;
};

/// In the order of Locations.
constexpr CameraLocationProperties cameraLocations[] = {
    {Color::Hex(0x9FD8F4), true, 0}, {Color::Hex(0xD5D3E2)}, {Color::Hex(0xD7E6E6)},
    {Color::Hex(0xD98BA6), true, 1}, {Color::Hex(0xB7D8F0)},
};

}  // namespace

void FlareControl::ShowFlare(bool shown) {
    if (flare) flare->SetEnabled(shown);
}

void FlareControl::OnAfterUpdate() {
    if (flare) flare->brightness = brightNessLevel;
}

void CameraLocationSeter::OnCreate() {
    const FishingGameStatus status = config.fishingGameStatus;
    // This leaves FlareControl without a flare, which its null checks allow for.
    if (status == FishingGameStatus::Matchmaking) return;
    const Locations location =
        config.place.duel() ? PlayerLocationEnumScriptable::GetLocationEnum(config.place.location())
                            : config.playerLocation.playerLocation;

    const CameraLocationProperties& look = cameraLocations[static_cast<int>(location)];
    config.cam.background = look.backgroundColor;
    config.flareControl.SetEnabled(look.enableLensflare);
    // Locations without a glare also get flare 0, but their FlareControl is disabled, so
    // StartAnimatingFlare keeps it hidden.
    config.flareControl.flare = config.lensFlares.at(look.flareIndex);
}

}  // namespace brinvale
