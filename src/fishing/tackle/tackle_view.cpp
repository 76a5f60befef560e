/*
 * Builds the rod, hooked fish, float, line, caught fish and sounds under one object, and passes
 * later parts what they need from earlier ones. Events of the session then set them going, the
 * sounds among them.
 */
#include "fishing/tackle/tackle_view.h"

#include "fishing/fish/caught_fish_view.h"
#include "fishing/fish/hooked_fish_view.h"
#include "fishing/fishing_needs.h"
#include "fishing/fishing_session.h"
#include "fishing/tackle/float_view.h"
#include "fishing/tackle/line_view.h"
#include "fishing/tackle/rod/rod_view.h"
#include "fishing/tackle/tackle_layers.h"
#include "foundations/data/listen.h"
#include "foundations/sound/rod_sounds.h"
#include "model/fishing/fishing_data.h"

namespace brinvale {
namespace {

void BuildSounds(SceneObject& parent, FishingSession& session) {
    // RodSounds is also given the fish's place, besides being called at the events below.
    auto& sounds = parent.AddChild("RodSounds").Add<RodSounds>({session.fishPosNormalized});
    Listen(session.onFloatThrown, sounds, &RodSounds::OnRodThrow);
    Listen(session.onFloatLandedOnWater, sounds, &RodSounds::OnRodFloaterLandedOnWater);
    Listen(session.biteEvent, sounds, &RodSounds::OnFloaterGoesDown);
    Listen(session.onFishJumpsOutOfWater, sounds, &RodSounds::OnFishJumpsOutOfWater);
}

}  // namespace

// Each part comes after those it follows, since they take their turns in this order every frame.
void BuildTackle(SceneObject& scene, const FishingNeeds& data, FishingSession& session,
                 ResourcesLoader& loader) {
    SceneObject& tackle = scene.AddChild("Tackle");
    tackle.layer = tackle_layers::tackle;

    // The float needs the rod's tip and the hooked fish, the line needs the tip and the float, and
    // the caught fish needs the line, so none of these calls can move above one whose result it
    // takes.
    const RodParts rod = BuildRod(tackle, data.fishing, session);
    SceneObject& hookedFish = BuildHookedFish(tackle, data.fishing, session);
    SceneObject& floater = BuildFloat(tackle, session, rod.tip, hookedFish);
    const CastLine line = BuildLine(tackle, session, rod.tip, floater);
    BuildCaughtFish(tackle, data, session, loader, line);
    BuildSounds(tackle, session);
}

}  // namespace brinvale
