/*
 * Builds the float and lets the session's events drive it. The floater carries the position and
 * the size by distance, while the bob inside it adds the dip, the tilt and the shrinking, so the
 * two layers do not overwrite each other. A throw shows and launches the floater, the landing
 * starts the bobbing, a bite pulls it under and tows it with the fish, and the end of the attempt
 * shrinks it away.
 */
#include "fishing/tackle/float_view.h"

#include "engine/core/engine.h"
#include "engine/world/model/model.h"
#include "fishing/fishing_session.h"
#include "fishing/tackle/float_behaviours.h"
#include "fishing/tackle/keyed_clip.h"
#include "fishing/tackle/object_size_depending_on_position.h"
#include "fishing/tackle/parabola_movement.h"
#include "fishing/tackle/water_effects.h"
#include "fishing/tackle/water_splash.h"
#include "foundations/data/listen.h"

namespace brinvale {
namespace {

using namespace property;

// Each pose is a time, the height above the water in float lengths, and the tilt in degrees.
const Poses flying{{0, 0, 0}, {0.5f, 0, 50}, {1.1f, 0, -20}};
// Ends at the height and tilt with which the bobbing begins, so the change of state does not show.
const Poses landing{
    {0, 0, -15}, {0.12f, -0.45f, -10}, {0.4f, 0.16f, 12}, {0.7f, -0.07f, -8}, {1, 0.05f, 4}};
// The first and last poses are the same, which keeps the loop free of a jump.
const Poses bobbing{
    {0, 0.05f, 4}, {0.55f, -0.05f, 0}, {1.1f, 0.05f, -5}, {1.65f, -0.06f, 0}, {2.2f, 0.05f, 4}};
const Poses yanked{{0, 0.05f, 0}, {0.06f, 0.2f, -8}, {0.22f, -1, 25}, {0.9f, -0.8f, 20}};
// Starts and ends at -0.8 and 20 degrees, the last pose of the yank, so it follows on smoothly and
// loops without a step.
const Poses dragged{{0, -0.8f, 20},
                    {0.25f, -0.05f, -22},
                    {0.4f, -0.3f, 10},
                    {0.55f, -0.08f, 24},
                    {0.75f, -0.8f, 20}};

// The clips move only the bob's local height and tilt. Once the fish has bitten, the towed clips
// also set the floater to the fish's position at each sample, so the bob jerks around a moving
// point.
Animator& AddBobbing(SceneObject& bob, SceneObject& floater, const SceneObject& hookedFish) {
    const std::vector pose{LocalPosition(bob, Y), EulerAngle(bob, Z)};
    // A clip moves it after the fish has swum and before the line is drawn to it.
    const auto towed = [&](const Poses& poses) {
        Clip clip = KeyedClip(pose, poses);
        // The clip keeps these references, so the floater and the hooked fish must live as long as
        // the animator.
        clip.sample = [&floater, &hookedFish](float) {
            floater.SetPosition(hookedFish.Position());
        };
        return clip;
    };
    auto& anim = bob.Add<Animator>();
    anim.AddState({.name = "flying", .clip = KeyedClip(pose, flying)});
    anim.AddState({.name = "landing",
                   .clip = KeyedClip(pose, landing),
                   .trigger = "idle",
                   .next = "bobbing"});
    anim.AddState({.name = "bobbing", .clip = Looped(KeyedClip(pose, bobbing))});
    anim.AddState({.name = "yanked", .clip = towed(yanked), .trigger = "biten", .next = "dragged"});
    anim.AddState({.name = "dragged", .clip = Looped(towed(dragged))});
    return anim;
}

// Shrinks the bob and not the floater, whose scale belongs to the sizer. The floater is switched
// off only at 0.25 s, when the shrinking is done. The animator is on the holder, so it can still
// take "appear" while the floater is inactive.
Animator& AddPresence(SceneObject& holder, SceneObject& floater, SceneObject& shrunk) {
    auto& anim = holder.Add<Animator>();
    anim.AddState(
        {.name = "shown", .clip = KeyedClip({Scale(shrunk)}, {{0, 1}}), .trigger = "appear"});
    anim.AddState({.name = "gone",
                   .clip = KeyedClip({Scale(shrunk)}, {{0, 1}, {0.25f, 0.01f}},
                                     {{0.25f, [&floater] { floater.SetActive(false); }}}),
                   .trigger = "disappear"});
    return anim;
}

void BuildSplashes(SceneObject& parent, FishingSession& session) {
    SceneObject& spot = parent.AddChild("WaterSplash");
    water_effects::KeepVisibleFarOut(spot);
    auto& splash = spot.Add<WaterSplash>({.throwInPosition = session.throwInPosition,
                                          .splash = water_effects::Splash(spot, 1, 16),
                                          .waves = water_effects::Rings(spot)});
    // Kept out of the WaterSplash config, because the bite that plays it also tells WaterSplash to
    // stop its particles.
    ParticleEffect& strike = water_effects::Splash(spot, 1.6f, 30);

    Listen(session.onFloatLandedOnWater, splash, &WaterSplash::ShowSplash);
    Listen(session.biteEvent, spot, [&strike] { PlayWithChildren(strike); });
    Listen(session.biteEvent, splash, &WaterSplash::StopParticles);
    Listen(session.onAttemptEnded, splash, &WaterSplash::StopParticles);
}

}  // namespace

// Returns the eyelet, the point for the line to be tied to. As a child of the bob it follows every
// dip, tilt and tow.
SceneObject& BuildFloat(SceneObject& parent, FishingSession& session, const SceneObject& thrownFrom,
                        const SceneObject& hookedFish) {
    SceneObject& holder = parent.AddChild("Float");
    SceneObject& floater = holder.AddChild("Floater");
    floater.SetActive(false);
    SceneObject& bob = floater.AddChild("Bob");
    parent.GetEngine().resources.GetModel("models/float").Instantiate(bob);
    SceneObject& eyelet = bob.AddChild("Eyelet");
    eyelet.SetLocalPosition({0, 0.45f, 0});

    // Near throws are lobbed more steeply than far ones, at 42 against 24.
    auto& parabola =
        floater.Add<ParabolaMovement>({.minDistanceReference = 11,
                                       .maxDistanceReference = 28,
                                       .minDistanceAngle = 42,
                                       .maxDistanceAngle = 24,
                                       .gravity = 18,
                                       .onFloatLandedOnWater = &session.onFloatLandedOnWater});
    auto& sizer = floater.Add<ObjectSizeDependingOnPosition>(
        {.minDistanceScale = 0.2f,
         .maxDistanceScale = 2,
         .minZDistance = 4,
         .maxZDistance = 30,
         .scaleCurve = Curve::Linear({{0, 0}, {0.27f, 0.42f}, {1, 1}})});
    auto& bobber = holder.Add<FloaterAnimationsController>(AddBobbing(bob, floater, hookedFish));
    auto& throwable =
        holder.Add<FloatThrowableBehaviour>({.anim = AddPresence(holder, floater, bob),
                                             .floater = floater,
                                             .parabola = parabola,
                                             .sizer = sizer,
                                             .rodsTip = thrownFrom,
                                             .fishPosition = session.throwInPosition});

    Listen(session.onFloatThrown, holder, [&] {
        // "appear" brings the bob back to full scale, which the last disappearance left at 0.01;
        // without it the next throw would be all but invisible.
        throwable.ShowFloater();
        throwable.ThrowFloater();
    });
    // The wait can be shorter than the flight, and a landing after the bite would slacken the line.
    Listen(session.delayFinishedEvent, parabola, &ParabolaMovement::LandAtOnce);
    Listen(session.onFloatLandedOnWater, bobber, &FloaterAnimationsController::SetIdle);
    Listen(session.biteEvent, bobber, &FloaterAnimationsController::SetBiten);
    // The float goes at whichever of these comes first, with no delay.
    for (GameEvent* end : {&session.onFishJumpsOutOfWater, &session.fishEscapedSimpleDialogShown,
                           &session.onAttemptEnded}) {
        Listen(*end, throwable, &FloatThrowableBehaviour::HideFloater, 0.0f);
    }

    BuildSplashes(parent, session);
    return eyelet;
}

}  // namespace brinvale
