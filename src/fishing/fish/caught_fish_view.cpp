/*
 * Builds the scene objects for a caught fish, and the clips and listeners that run them. The catch
 * results hang the model and colour the halo; the jump out of the water then sets off the splash
 * and shows the rig, whose leaping clip leads into a looping hang. A tap skips ahead to the hang,
 * and the end of the attempt plays the leaving clip, whose event hides the rig again. Movement is
 * split over nested objects, so that the clips, the fish's size and the player's turning do not
 * overwrite one another.
 */
#include "fishing/fish/caught_fish_view.h"

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/world/collider.h"
#include "engine/world/particle_effect.h"
#include "engine/world/sprite_renderer.h"
#include "fishing/fish/catching_animation_controller.h"
#include "fishing/fish/catching_point.h"
#include "fishing/fish/fish_instancer.h"
#include "fishing/fish/hanging_fish_interaction.h"
#include "fishing/fish/time_scale_lerper.h"
#include "fishing/fishing_needs.h"
#include "fishing/fishing_session.h"
#include "fishing/tackle/keyed_clip.h"
#include "fishing/tackle/water_effects.h"
#include "foundations/data/listen.h"
#include "foundations/foundation_data.h"
#include "model/fishing/fishing_data.h"
#include "model/worldmap/worldmap_data.h"

namespace brinvale {
namespace {

using namespace property;

/// The middle of the hanging fish, between the catch screen's panels.
constexpr float hangY = 4.62f, hangZ = 3.4f;
/// From a quarter of the screen's height to all that those panels leave.
constexpr float smallestFish = 1.2f, largestFish = 1.58f;
/// Above the top of the screen.
constexpr Vector3 overhead{0, 7.2f, hangZ};

// The leap begins where the fight brings the fish. The z of the first four poses follows a change
// of catchingPoint, but the x only in the first two.
constexpr float startX = catchingPoint.x, startZ = catchingPoint.z;
// Far out the fish is drawn larger than life. It tilts and turns about its mouth, in degrees.
// clang-format off
//                     time   x       y             z             scale  tilt  turn  halo
const Poses leaping {{0,      startX, -0.9f,        startZ,        1.5f,  10,  -40,   0},
                     {0.1f,   startX,  0.5f,        startZ - 0.1f, 1.5f,  -5,  -25,   0},
                     {0.3f,   0.5f,    2.2f,        startZ - 0.6f, 1.5f, -32,    0,   0},
                     {0.55f,  0.6f,    3.1f,        startZ - 1.8f, 1.45f,-58,   20,   0},
                     {0.85f,  0.1f,    3.7f,        6,             1.2f,  10,   25,   0},
                     {1.15f, -0.1f,    hangY + 0.1f, hangZ - 0.25f, 1,     20,    5,   0.5f},
                     {1.5f,   0.05f,   hangY - 0.03f,hangZ + 0.08f, 1,    -10,    0,   1},
                     {1.9f,  -0.02f,   hangY,       hangZ,         1,      4,    0,   1},
                     {2.4f,   0,       hangY,       hangZ,         1,   -1.5f,   0,   1}};
// The first and last poses are the same, so the loop has no jump. They also equal the last pose of
// the leap, from which this clip takes over.
const Poses hanging {{0,      0,       hangY,       hangZ,         1,   -1.5f,   0,   1},
                     {1.4f,   0.015f,  hangY + 0.02f,hangZ,        1,    1.5f,  12,   1},
                     {2.8f,   0,       hangY,       hangZ,         1,   -1.5f,   0,   1}};
// A short dip, then up and out: the last pose is 3.2 above hangY, at 7.82, which is higher than
// `overhead`.
const Poses leaving {{0,      0,       hangY,       hangZ,         1,      0,    0,   1},
                     {0.12f,  0,       hangY - 0.12f,hangZ,        1,      0,    0,   0.5f},
                     {0.3f,   0,       hangY + 1.2f,hangZ,         1,      4,    0,   0},
                     {0.45f,  0,       hangY + 3.2f,hangZ,         1,      0,    0,   0}};
// clang-format on

/// The halo covers the splash that the fish has left behind.
constexpr int haloOrder = 3;
// Ends both the time scale's track and the slow motion's events in the leap, which have to agree.
constexpr float slowMotionEnd = 0.7f;
// The fish counts as presented before it has settled: the leap goes on swinging until 2.4.
constexpr float presentedTime = 1.1f;
// Equal to the time of the last pose in `leaving`. An earlier value would hide the fish while it
// is still on its way up.
constexpr float goneTime = 0.45f;

/// The objects that the clips move, each inside the one before.
struct Rig {
    // The references are bound in the order of their declaration below, not of this list, and a
    // child needs its parent bound first.
    explicit Rig(SceneObject& holder)
        : animation(holder.AddChild("CatchAnimation")),
          path(animation.AddChild("Path")),
          size(path.AddChild("Size")),
          hook(size.AddChild("Hook")),
          spin(hook.AddChild("HangingFish")),
          fishParent(spin.AddChild("FishParent")),
          rodTip(animation.AddChild("AnimatedRodTip")),
          halo(animation.AddChild("Halo")) {
        animation.SetActive(false);
        // Puts the pivot at the mouth, half a unit above the fish's middle. It lies inside Size,
        // so the gap grows with the fish: 0.6 at a scale of 1.2, and 0.79 at 1.58.
        hook.SetLocalPosition({0, 0.5f, 0});
    }

    // The clips move and scale `path` and tilt `hook`, FishSizeSystem scales `size`, and
    // HangingFishInteraction turns `spin`. Were two of these merged, one writer would undo the
    // other's values.
    SceneObject &animation, &path, &size, &hook, &spin, &fishParent;
    /// Beside them.
    SceneObject &rodTip, &halo;
};

/// Drops that fly off the fish's body.
ParticleEffect& AddShedWater(SceneObject& spin, ParticleEffect::Config config) {
    // The caller chooses the amount and the speed. The fields below replace whatever it passed for
    // them.
    config.leavesTrail = true;
    config.lifetime = {0.5f, 0.8f};
    config.area = {0.1f, 0.45f, 0.1f};
    config.spread = 110;
    config.gravity = 3;
    config.size = {0.014f, 0.034f};
    config.color = Color::Hex(0xE6F8FF);
    SceneObject& body = spin.AddChild("ShedWater");
    body.SetLocalPosition({0, -0.55f, 0});
    auto& drops = body.Add<ParticleEffect>(std::move(config));
    // In front of the halo's ground and rays, which take haloOrder and the number after it.
    drops.sortingOrder = haloOrder + 2;
    return drops;
}

/// Turning rays on a dark ground, against which a silver fish stands out too.
void BuildHalo(SceneObject& halo, FishingData& fishing, SceneObject& listener) {
    halo.SetLocalPosition({0, hangY - 0.18f, hangZ + 1.5f});
    halo.SetLocalEulerAngles({11, 0, 0});
    auto& ground = halo.Add<SpriteRenderer>({.size = {3.6f, 4.4f}});

    SceneObject& wheel = halo.AddChild("Rays");
    // One turn in 40 seconds, or 9 degrees a second. The clip ends at 360, the same angle as 0, so
    // the loop does not show.
    wheel.Add<Animator>().AddState(
        {.name = "turning",
         .clip = {.tracks = {{EulerAngle(wheel, Z), Curve::Linear({{0, 0}, {40, 360}})}},
                  .loop = true}});
    auto& rays = wheel.Add<SpriteRenderer>(
        {.sprite = halo.GetEngine().resources.GetSprite("effects/rays"), .size = Vector2(4)});
    ground.sortingOrder = haloOrder;
    rays.sortingOrder = haloOrder + 1;

    // The same halo serves one catch after another, so its colours are chosen anew when the
    // results arrive.
    Listen(fishing.fishCatchResultsReceivedEvent, listener, [&] {
        const bool legendary = fishing.fishCaughtIsLegendary.Value;
        ground.material.color = Color::Hex(legendary ? 0xC2560A : 0x073A7A, 0.9f);
        rays.material.color = legendary ? Color::Hex(0xFFE25A) : Color::Hex(0x6FD2FF, 0.75f);
    });
}

void AddClips(Animator& animator, const Rig& rig, const SceneObject& realTip,
              CatchingAnimationController& controller, TimeScaleLerper& slowMotion,
              FishingSession& session) {
    // In the order of the pose tables' columns: x, y, z, scale, tilt, turn, halo. Swapped entries
    // would feed a column to the wrong property.
    const std::vector pose{LocalPosition(rig.path, X),
                           LocalPosition(rig.path, Y),
                           LocalPosition(rig.path, Z),
                           Scale(rig.path),
                           EulerAngle(rig.hook, Z),
                           EulerAngle(rig.hook, Y),
                           Scale(rig.halo)};
    // The leap runs this at presentedTime, and the hang at its start, since a tap may skip the
    // leap before that moment. The captures bind to the scene objects themselves, because `rig` is
    // gone once the view is built.
    const auto letHang = [&spin = rig.spin, &tip = rig.rodTip] {
        tip.SetPosition(overhead);
        spin.Get<HangingFishInteraction>().SetEnabled(true);
    };
    const auto wriggle = [&fish = rig.fishParent.Get<FishInstancer>()] {
        fish.TriggerCatchedFishAnim();
    };

    Clip leap = KeyedClip(pose, leaping,
                          {{0, wriggle},
                           {0, [&] { slowMotion.StartAnimatingTimeScale(); }},
                           {0, [&] { slowMotion.OnLerpingTimeScale(); }},
                           {slowMotionEnd, [&] { slowMotion.StopAnimatingTimeScale(); }},
                           {slowMotionEnd, [&] { slowMotion.OnFinishedLerpingTimeScale(); }},
                           {presentedTime, letHang},
                           {presentedTime, [&] { session.onFishPresented.Raise(); }}});
    // Falls from 1 to 0.3 early in the leap and is back at 1 at slowMotionEnd, when the events
    // above stop the lerper.
    leap.tracks.push_back({Field(slowMotion.timeScaleValue),
                           {{0.04f, 1}, {0.16f, 0.3f}, {0.42f, 0.35f}, {slowMotionEnd, 1}}});
    // Once the rod has left the picture, the line slips from its tip to above the fish.
    leap.sample = [&tip = rig.rodTip, &realTip](float time) {
        // The real tip is read at each sample, so that the line starts out from a rod that may
        // still be moving. At 0.325 seconds the end is halfway to `overhead`.
        tip.SetPosition(Lerp(realTip.Position(), overhead, InverseLerp(0.15f, 0.5f, time)));
    };

    // The leap passes into the hang through `next`. The skip trigger reaches the same state early,
    // with a short blend to cover the difference in pose.
    animator.AddState({.name = "leaping", .clip = std::move(leap), .next = "hanging"});
    animator.AddState({.name = "hanging",
                       .clip = Looped(KeyedClip(pose, hanging, {{0, letHang}})),
                       .trigger = "skip",
                       .blend = 0.15f});
    // The event switches off the object that carries this animator, so it belongs at the very end
    // of the clip.
    animator.AddState({.name = "leaving",
                       .clip = KeyedClip(pose, leaving,
                                         {{goneTime, [&] { controller.EndCathchingAnimation(); }}}),
                       .trigger = "out",
                       .blend = 0.1f});
}

}  // namespace

void BuildCaughtFish(SceneObject& parent, const FishingNeeds& data, FishingSession& session,
                     ResourcesLoader& loader, const CastLine& line) {
    SceneObject& holder = parent.AddChild("CaughtFish");
    const Rig rig(holder);
    // What a touch has to hit. It reaches from 1.05 below the mouth to 0.05 above it, and turns
    // with the fish.
    rig.spin.Add<BoxCollider>(Vector3(0.7f, 1.1f, 0.7f), Vector3(0, -0.5f, 0));
    // Starts when the rig is shown, and sheds about 65 drops: 50 a second for 1.3 seconds.
    AddShedWater(rig.spin,
                 {.playOnEnable = true, .rate = 50, .duration = 1.3f, .speed = {0.1f, 0.7f}});
    BuildHalo(rig.halo, data.fishing, holder);
    // Outside the animated rig, so that the splash stays at the water while the fish flies off.
    SceneObject& spot = holder.AddChild("CatchingPoint");
    spot.SetPosition(catchingPoint);
    ParticleEffect& burst = water_effects::Splash(spot, 2.3f, 110);

    // Has to be added before AddClips runs, which looks it up on fishParent while building the
    // clips.
    auto& instancer =
        rig.fishParent.Add<FishInstancer>({.fishName = data.fishing.fishCaughtName,
                                           .loader = loader,
                                           .fishingGameStatus = data.foundation.fishingGameStatus,
                                           .place = session.place});
    auto& interaction = rig.spin.Add<HangingFishInteraction>(
        {.rotationSpeed = 7,
         .splash = AddShedWater(rig.spin, {.burst = 36, .speed = {0.5f, 1.5f}})});
    // Off until letHang, because enabling it starts the timed struggle and lets touches turn the
    // fish.
    interaction.SetEnabled(false);
    auto& slowMotion = holder.Add<TimeScaleLerper>(
        {session.onLerpingTimeScale, session.onFinishedLerpingTimeScale});
    auto& animator = rig.animation.Add<Animator>();
    auto& controller = holder.Add<CatchingAnimationController>(
        {.animationParent = rig.animation,
         .catchingAnimation = animator,
         .animatedRodTip = rig.rodTip,
         .fishParent = rig.fishParent,
         .line = line,
         .hangingFishInteraction = interaction,
         .fishSizeSystem = rig.size.Add<FishSizeSystem>(
             {smallestFish, largestFish, data.fishing.fishCaughtWeight})});
    AddClips(animator, rig, line.rodTip, controller, slowMotion, session);

    // The model must hang before the jump: StartCatchingAnimation looks up the mouth once, when it
    // ties the line.
    Listen(data.fishing.fishCatchResultsReceivedEvent, holder,
           [&instancer] { instancer.InstanceCurrentFish(); });
    Listen(session.onFishJumpsOutOfWater, holder, [&] {
        PlayWithChildren(burst);
        controller.StartCatchingAnimation();
    });
    using Controller = CatchingAnimationController;
    Listen(session.onTapToContinue, controller, &Controller::SkipFishCaughtAnimation);
    Listen(session.onAttemptEnded, controller, &Controller::MoveOutAnimation);
    // The line keeps its catch targets after the fish has gone, until a float is thrown again.
    Listen(session.onFloatThrown, controller, &Controller::SetLineOriginalTargets);
    // Leaving the leap early passes over its events at slowMotionEnd, so a tap and the end of the
    // attempt have to reach the slow motion here as well.
    Listen(session.onTapToContinue, slowMotion, &TimeScaleLerper::SkipTimeLerp);
    Listen(session.onAttemptEnded, slowMotion, &TimeScaleLerper::StopAnimatingTimeScale);
}

}  // namespace brinvale
