/*
 * Builds the rod as a nest of scene objects and hangs its line, waiting float and reel on it.
 * Afterwards the parts run by themselves: session and fishing events call RodBehaviour, RodReel
 * and the animators, and the session's variables supply the values that are followed. Components
 * hold references to nodes found in the model by name, so the model has to live as long as they
 * do.
 */
#include "fishing/tackle/rod/rod_view.h"

#include "engine/core/engine.h"
#include "engine/world/line_renderer.h"
#include "engine/world/mesh_renderer.h"
#include "engine/world/model/model.h"
#include "fishing/fishing_session.h"
#include "fishing/tackle/copy_animator.h"
#include "fishing/tackle/float_behaviours.h"
#include "fishing/tackle/keyed_clip.h"
#include "fishing/tackle/line_behaviour.h"
#include "fishing/tackle/rod/pendulum.h"
#include "fishing/tackle/rod/rod_behaviour.h"
#include "fishing/tackle/rod/rod_clips.h"
#include "fishing/tackle/rod/rod_poses.h"
#include "fishing/tackle/rod/rod_reel.h"
#include "fishing/tackle/rod/rod_struggle.h"
#include "fishing/tackle/simple_string.h"
#include "foundations/data/listen.h"
#include "foundations/sound/audio_source_control.h"
#include "foundations/sound/sound_manager.h"
#include "model/fishing/fishing_data.h"

namespace brinvale {
namespace {

/// Below the picture, since nobody is drawn to hold the rod.
constexpr Vector3 hands{0.52f, 3.08f, 1.75f};
/// About its own length, so that the reel and the bend are seen from the side.
constexpr float rodTwist = -52;
constexpr float lineWidth = 0.006f;

/// A bare stand-in keeps the game playable with a model that lacks the node.
SceneObject& NodeOf(SceneObject& model, const std::string& name) {
    SceneObject* node = model.FindDescendant(name);
    return node ? *node : model.AddChild(name);
}

/// The guides from the reel outward, and last the tip.
std::vector<GetBlendValues*> AddBlendingPoints(SceneObject& model) {
    std::vector<GetBlendValues*> points;
    for (const std::string name : {"guide_1", "guide_2", "guide_3", "guide_4", "guide_5", "tip"}) {
        SceneObject& point = NodeOf(model, name);
        // Read while the rod is still straight. The three local places are blended with each
        // other, so the nodes need a common parent.
        points.push_back(&point.Add<GetBlendValues>({point.LocalPosition(),
                                                     NodeOf(model, name + "_down").LocalPosition(),
                                                     NodeOf(model, name + "_up").LocalPosition()}));
    }
    return points;
}

LineRenderer& AddString(SceneObject& parent, std::vector<const SceneObject*> points) {
    SceneObject& string = parent.AddChild("String");
    auto& renderer = string.Add<LineRenderer>({.width = lineWidth});
    // Copies the places of the points into the renderer after each update, so those objects must
    // outlive the string.
    string.Add<SimpleString>({renderer, std::move(points)});
    return renderer;
}

void BuildThreadedLine(SceneObject& rod, FishingSession& session, SceneObject& model,
                       const std::vector<GetBlendValues*>& guides) {
    // Seven points: the spool, five guides and the tip, in drawing order.
    std::vector<const SceneObject*> points{&NodeOf(model, "spool")};
    for (const GetBlendValues* guide : guides) points.push_back(&guide->Object());
    LineRenderer& renderer = AddString(rod, std::move(points));
    auto& fades = renderer.Object().Add<Animator>();
    renderer.Object().Add<CopyAnimator>([&renderer](Animator& it) { AddLineFades(it, renderer); });

    auto& line = renderer.Object().Add<IdleLineColor>(fades);
    Listen(session.startCastButtonPressed, line, &IdleLineColor::Appear);
    Listen(session.onAttemptEnded, line, &IdleLineColor::Disappear);
}

void BuildHangingFloat(SceneObject& rod, FishingSession& session, const SceneObject& tip) {
    SceneObject& holder = rod.AddChild("HangingFloat");
    SceneObject& weight = holder.AddChild("Weight");
    weight.SetActive(false);
    weight.Add<Pendulum>({.pivot = tip, .length = 0.36f});
    SceneObject& model = rod.GetEngine().resources.GetModel("models/float").Instantiate(weight);
    AddString(weight, {&tip, &weight});

    const std::vector pose{property::Active(weight), property::Scale(model)};
    // Sits on the holder rather than on the weight, which the clips switch off.
    auto& anim = holder.Add<Animator>();
    anim.AddState({.name = "gone", .clip = KeyedClip(pose, {{0, 0, 0.01f}})});
    // Each key gives a time and then one value for each property of the pose: at 0.1 the weight is
    // active with the model at scale 0.1, and at 0.3 the scale is 0.2.
    anim.AddState({.name = "hanging",
                   .clip = KeyedClip(pose, {{0, 0, 0.01f}, {0.1f, 1, 0.1f}, {0.3f, 1, 0.2f}}),
                   .trigger = "appear"});

    Listen(session.startCastButtonPressed, holder.Add<Float>(anim), &Float::FadeIn);
    for (GameEvent* end : {&session.onFloatThrown, &session.onAttemptEnded}) {
        Listen(*end, anim, &Animator::Play, "gone");
    }
}

void BuildReel(SceneObject& rod, FishingData& fishing, FishingSession& session,
               SceneObject& model) {
    SceneObject& holder = rod.AddChild("Reel");
    auto& anim = holder.Add<Animator>();
    AddReelTurns(anim, NodeOf(model, "handle"));
    // Takes the reel's present place as the seat, so it has to be made before anything moves the
    // reel.
    holder.Add<ReelPositionReseter>({anim, NodeOf(model, "reel")});
    auto& reel = holder.Add<RodReel>({anim, fishing.fishCastHP, holder.Add<AudioSourceControl>()});
    // Outside the fight the hit points change only when a reply brings the next fish.
    reel.SetEnabled(false);

    // These only set triggers on the animator, so they can turn the handle while RodReel is
    // disabled. Once enabled for the fight, RodReel feeds "speed" as well.
    Listen(session.onFloatThrown, reel, &RodReel::ReelBackwardFast);
    Listen(session.onFloatLandedOnWater, reel, &RodReel::ReelStop);
    Listen(session.noBiteEvent, reel, &RodReel::ReelForwardFast);
    Listen(session.biteEvent, reel, &RodReel::ReelBackwardSlow);
    Listen(session.reelMinigameStartedEvent, reel, &RodReel::SetEnabled, true);
    for (GameEvent* end :
         {&fishing.onFishCatched, &session.fishEscapedSimpleDialogShown, &session.onAttemptEnded}) {
        // More than one of these may come in an attempt. Only the first finds the reel enabled, so
        // the stop sound is played once.
        Listen(*end, holder, [&reel] {
            if (reel.IsEnabled()) PlaySfx(SfxKeys::sfx_008_02_reel_in_stop);
            reel.SetEnabled(false);
        });
    }
    Listen(fishing.onFishCatched, reel, &RodReel::ReelForwardSlow);
    Listen(session.startCastButtonPressed, reel, &RodReel::ReelStop);
}

}  // namespace

// Nests the objects as Rod, Shift, Aim, Arm, Lean and model, with one level for each kind of
// movement: the sideways shift, the aiming angles, the fixed moves, and the lean that comes with
// the bend. Because these movers write to different levels, their movements add up instead of
// overwriting each other.
RodParts BuildRod(SceneObject& parent, FishingData& fishing, FishingSession& session) {
    SceneObject& rod = parent.AddChild("Rod");
    rod.SetLocalPosition(hands);
    SceneObject& shift = rod.AddChild("Shift");
    SceneObject& aim = shift.AddChild("Aim");
    SceneObject& arm = aim.AddChild("Arm");
    // Hidden until a clip shows it. The animator is on the rod above, and so goes on running
    // meanwhile.
    arm.SetActive(false);
    SceneObject& lean = arm.AddChild("Lean");
    SceneObject& model = parent.GetEngine().resources.GetModel("models/rod").Instantiate(lean);
    model.SetLocalEulerAngles({0, rodTwist, 0});
    SceneObject& tip = NodeOf(model, "tip");
    const std::vector<GetBlendValues*> guides = AddBlendingPoints(model);

    // On a child, so that it bends the rod after the behaviour has decided by how much.
    auto& struggle =
        shift.Add<RodStruggle>({.meshRenderer = NodeOf(model, "rod.body").Find<MeshRenderer>(),
                                .rodTrans = lean,
                                .minXRot = 0,
                                .maxXRot = -7,
                                .blendingPoints = guides});
    auto& animator = rod.Add<Animator>();
    AddRodMoves(animator, arm, struggle, session);
    // The two movers are added while the config is filled in, so they stand on the rod ahead of
    // the behaviour. Halfway, at 0.5, the angles are -2 about x, -1 about y and 1 about z.
    auto& behaviour = rod.Add<RodBehaviour>(
        {.rodAnimator = animator,
         .lateral = rod.Add<RodLateralMovement>({.lateralMovementGO = shift,
                                                 .minxPos = -0.16f,
                                                 .maxXPos = 0.14f,
                                                 .scaleWithAspectratio = true}),
         .rotations = rod.Add<RodRotations>({.rotationsGO = aim,
                                             .minXRot = 4,
                                             .maxXRot = -8,
                                             .minYRot = 4,
                                             .maxYRot = -6,
                                             .minZRot = -1,
                                             .maxZRot = 3}),
         .struggle = struggle,
         .joystickNormalizedPosition = session.normalizedCursorPosition,
         .tensionbarPointerValue = session.normalizedTensionBarPointerPosition,
         .fishHp_Normalized = session.fishHp_normalized,
         .fishPositionNormalized = session.fishPosNormalized,
         .fishIsInCatchingPosition = session.fishIsInCatchingPosition,
         .prepairStruggleValue = 0.45f,
         .rodBlendingBehaviour = {{0, 0, 1.4f, 1.4f}, {0.8f, 0.55f}}});

    // An attempt goes down this list: appear, cast, struggle at the bite, battle, then catch or
    // escape, and back to normal.
    Listen(session.startCastButtonPressed, behaviour, &RodBehaviour::Appear);
    Listen(session.castButtonPressed, behaviour, &RodBehaviour::Cast);
    Listen(session.biteEvent, behaviour, &RodBehaviour::Struggle);
    Listen(session.reelMinigameStartedEvent, behaviour, &RodBehaviour::StartBattle);
    // Only the reply says which fish there is to lift.
    Listen(fishing.fishCatchResultsReceivedEvent, behaviour, &RodBehaviour::Catch);
    Listen(session.fishEscapedSimpleDialogShown, behaviour, &RodBehaviour::EndBattle);
    Listen(session.onAttemptEnded, behaviour, &RodBehaviour::SetNormalState);

    // The strings come after Shift among the rod's children, so each frame they read the guides
    // after the struggle has moved them. Built earlier, the line would trail the bend by a frame.
    BuildThreadedLine(rod, session, model, guides);
    BuildHangingFloat(rod, session, tip);
    BuildReel(rod, fishing, session, model);
    return {behaviour, animator, tip};
}

}  // namespace brinvale
