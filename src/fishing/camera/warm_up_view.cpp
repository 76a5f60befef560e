/*
 * Builds copies of the rod, a fish, a splash and the rays under an inactive object, with two
 * cameras that draw them into 16 by 16 textures. The copies hang on a private set of fishing data
 * and a private session, so playing a cast on them raises no event of the real session.
 * CacheAnimationsSystem holds the copies, and its events are passed on here as the start, the
 * cast, the bite and the catch.
 */
#include "fishing/camera/warm_up_view.h"

#include "engine/core/engine.h"
#include "engine/world/camera.h"
#include "engine/world/model/model.h"
#include "engine/world/sprite_renderer.h"
#include "fishing/camera/cache_animations_system.h"
#include "fishing/fishing_session.h"
#include "fishing/tackle/rod/rod_behaviour.h"
#include "fishing/tackle/rod/rod_screenshot_renderer.h"
#include "fishing/tackle/rod/rod_view.h"
#include "fishing/tackle/tackle_layers.h"
#include "fishing/tackle/water_effects.h"
#include "foundations/data/listen.h"
#include "model/fishing/fishing_data.h"

namespace brinvale {
namespace {

constexpr int pictureSide = 16;
constexpr Vector3 raysAt{0, 2, 2};

/// What the copies are wired to, in place of the real game.
struct Rehearsal : Component {
    FishingData fishing;
    FishingSession session;
};

SceneObject& AddCamera(SceneObject& parent, Vector3 lookingAt) {
    SceneObject& eye = parent.AddChild("WarmUpCamera");
    // The camera stands 12 units back along z from the point, and its mask lets it draw only the
    // warm-up layer.
    eye.SetPosition(lookingAt - Vector3(0, 0, 12));
    eye.Add<Camera>({.layers = MaskOf(tackle_layers::warmUp),
                     .background = colors::clear,
                     .target = BlankTexture(pictureSide, pictureSide)});
    return eye;
}

}  // namespace

void BuildWarmUp(SceneObject& scene) {
    SceneObject& holder = scene.AddChild("WarmUp");
    holder.layer = tackle_layers::warmUp;
    SceneObject& copies = holder.AddChild("Copies");
    copies.SetActive(false);
    // It sits on the holder because the relays below still need the session's events after this
    // function has returned.
    auto& rehearsal = holder.Add<Rehearsal>();
    auto& warmUp = holder.Add<CacheAnimationsSystem>(copies);

    const RodParts rod = BuildRod(copies, rehearsal.fishing, rehearsal.session);
    rod.behaviour.Object().Add<RodScreenshotRenderer>(
        {rod.animator, AddCamera(copies, RodScreenshotRenderer::studio)});
    ParticleEffect& splash = water_effects::Splash(copies, 1, 1);
    const ModelPtr fish = scene.GetEngine().resources.FindModel("Fishes/fish_caranx_ruber");
    // A fish model that isn't found is left out, and the rest is still warmed up.
    if (fish) fish->Instantiate(copies);
    // The catch's backdrop: its picture would otherwise be decoded in the frame the fish comes up.
    SceneObject& rays = copies.AddChild("Rays");
    rays.SetPosition(raysAt);
    rays.Add<SpriteRenderer>(
        {.sprite = scene.GetEngine().resources.GetSprite("effects/rays"), .size = Vector2(1)});
    AddCamera(copies, raysAt);

    Relay(warmUp.onStartButtonPressed, copies, rehearsal.session.startCastButtonPressed);
    Relay(warmUp.onCastButtonPressed, copies, rehearsal.session.castButtonPressed);
    Listen(warmUp.onCatchAnim, rod.behaviour, &RodBehaviour::ForceCatchAnim);
    // The capture refers to the effect itself and not to the local name, so it still holds once
    // this function has returned.
    Listen(warmUp.onCatchAnim, copies, [&splash] { PlayWithChildren(splash); });
    Relay(warmUp.onBiteEvent, copies, rehearsal.session.biteEvent);
}

}  // namespace brinvale
