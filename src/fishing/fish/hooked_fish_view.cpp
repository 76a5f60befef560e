/*
 * Builds the hooked fish as two objects under one parent: an unseen target that carries the fish's
 * position, and a visible swimmer that is given that target. The position component shares the
 * session's variables for the throw-in point, the aim and the hit points, so the fight reaches it
 * through them and not through calls. Events drive the rest: the bite shows the swimmer, the reel
 * game starts the battle, and a catch, an escape or the end of the attempt stops it.
 */
#include "fishing/fish/hooked_fish_view.h"

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/world/sprite_renderer.h"
#include "fishing/fight/fish_hp.h"
#include "fishing/fish/catching_point.h"
#include "fishing/fish/fish_in_water.h"
#include "fishing/fish/fish_position_3d.h"
#include "fishing/fishing_session.h"
#include "fishing/tackle/keyed_clip.h"
#include "fishing/tackle/water_effects.h"
#include "foundations/data/listen.h"
#include "model/fishing/fishing_data.h"

namespace brinvale {
namespace {

constexpr Vector2 shadowSize{3.4f, 2.4f};

void BuildShadow(SceneObject& swimmer, const FishingSession& session) {
    SceneObject& head = swimmer.AddChild("Head");
    // One beat takes 0.34 seconds, from -9 to 9 degrees and back. The first and last keys are
    // equal, so the loop has no jump.
    head.Add<Animator>().AddState(
        {.name = "beating",
         .clip = Looped(KeyedClip({property::EulerAngle(head, property::Y)},
                                  {{0, -9}, {0.17f, 9}, {0.34f, -9}}))});

    SceneObject& body = head.AddChild("FishShadow");
    // The centre of the picture sits 0.42 × 2.4, about 1 unit, behind the head's pivot. The head's
    // turn therefore sweeps the tail while the front stays nearly in place.
    body.SetLocalPosition({0, 0.02f, -0.42f * shadowSize.y});
    body.SetLocalEulerAngles({90, 0, 0});
    auto& sprite = body.Add<SpriteRenderer>(
        {.sprite = swimmer.GetEngine().resources.GetSprite("effects/fish_shadow"),
         .size = shadowSize,
         .color = Color::Hex(0x06202E, 0)});
    // The software renderer stalls mid-frame on this picture's mipmaps, which a blur has no use
    // for.
    sprite.material.mipmaps = false;
    body.Add<FishShadow>({session.fishHp_normalized, sprite, 0.85f});
}

}  // namespace

SceneObject& BuildHookedFish(SceneObject& parent, FishingData& fishing, FishingSession& session) {
    SceneObject& target = parent.AddChild("FishPosition");
    auto& fish =
        target.Add<FishPosition3d>({.fishHpNormalized = session.fishHp_normalized,
                                    .fishPosition = session.throwInPosition,
                                    .fishPositionNormalized = session.fishPosNormalized,
                                    .fishIsInCatchingPosition = session.fishIsInCatchingPosition,
                                    .fishStars = fishing.fishCastStars,
                                    .catchingFishPosition = catchingPoint,
                                    .farPosition = {0, 0, 26},
                                    .minLeftLimit = session.minLeftLimit,
                                    .maxLeftLimit = session.maxLeftLimit,
                                    .minRightLimit = session.minRightLimit,
                                    .maxRightLimit = session.maxRightLimit});

    SceneObject& swimmer = parent.AddChild("HookedFish");
    // Out of sight until the bite; the children are still built now, so the bite has only to
    // switch them on.
    swimmer.SetActive(false);
    swimmer.Add<Swimmer>(target);
    water_effects::KeepVisibleFarOut(swimmer);
    water_effects::Wake(swimmer);
    for (ParticleEffect* splashes : water_effects::Thrashing(swimmer)) {
        swimmer.Add<ActivateSplashesWithHp>({session.fishHp_normalized, *splashes});
    }
    BuildShadow(swimmer, session);

    Listen(session.biteEvent, target, [&] {
        fish.TakeBait();
        swimmer.SetActive(true);
    });
    Listen(session.reelMinigameStartedEvent, fish, &FishPosition3d::StartBattle);
    Listen(fishing.onFishCatched, fish, &FishPosition3d::EndBattle);
    // One attempt can raise more than one of these: an escape shows its dialog first and ends the
    // attempt once acknowledged. The handler must therefore bear being run again on a fish that is
    // already hidden.
    for (GameEvent* end : {&session.onFishJumpsOutOfWater, &session.fishEscapedSimpleDialogShown,
                           &session.onAttemptEnded}) {
        Listen(*end, target, [&] {
            fish.EndBattle();
            swimmer.SetActive(false);
        });
    }
    return swimmer;
}

}  // namespace brinvale
