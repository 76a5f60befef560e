/*
 * Turns the hanging fish by adding a slow sway of its own to a spin given by the player's finger.
 * A drag sets the spin, and lifting the finger lets it run down over two seconds; a touch that
 * hardly moves makes the fish wriggle. Enabling resets the state for a new catch and starts a
 * struggle that comes unasked after a second. Both kinds of wriggle draw on one limited store of
 * splashes.
 */
#include "fishing/fish/hanging_fish_interaction.h"

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "engine/world/particle_effect.h"
#include "fishing/fish/fish_instancer.h"
#include "foundations/sound/sound_manager.h"
#include "services/crash_reporter.h"

namespace brinvale {
namespace {

constexpr int splashesWhileWet = 5;
constexpr float struggleDelay = 1;
/// The speeds are in degrees a second.
constexpr float speedPerPixel = -10;
// At 10 degrees a second for each pixel, this is less than a tenth of a pixel.
constexpr float fastestTap = 0.8f;
constexpr float fastestUnbraked = 10;
constexpr float spinDownSeconds = 2;
/// Of itself the fish sways only this far from side-on, so that it never hangs edge-on: a thin
/// fish would show no more than a sliver of its back.
constexpr float farthestSway = 30;

}  // namespace

void HangingFishInteraction::OnEnable() {
    if (Random().Range(0, 10) < 6) config.rotationSpeed = -config.rotationSpeed;
    touching = lerpingRotation = false;
    inputDelta = turned = 0;
    splashCount = splashesWhileWet;
    StartRoutine(RandomStruggle());
}

// Goes with `turned`, which OnEnable sets to 0: both have to start side-on, or the sway would be
// measured from the wrong angle.
void HangingFishInteraction::OnDisable() {
    Object().SetLocalEulerAngles(Vector3(0));
}

void HangingFishInteraction::OnUpdate() {
    if (const auto& touch = GetEngine().input.FirstTouch()) Follow(*touch);
    if (lerpingRotation) {
        const float progress = (Now() - currentTime) / spinDownSeconds;
        // Runs down from the speed at release: a spin of 30 is at 15 after one second.
        inputDelta = Lerp(initDeltaValue, 0, progress);
        lerpingRotation = progress < 1;
    }
    // Either side will do; only the edges are to be avoided.
    const float fromSide = std::remainder(turned, 180.0f);
    // The remainder lies between -90 and 90, so a turn of 170 counts as -10. The sign test
    // reverses the sway only while it leads farther from the side; without it, the direction would
    // flip at every tick spent beyond the limit.
    if (std::abs(fromSide) > farthestSway && fromSide * config.rotationSpeed > 0)
        config.rotationSpeed = -config.rotationSpeed;
    const float step = (config.rotationSpeed + inputDelta) * DeltaTime();
    turned += step;
    Object().Rotate({0, step, 0});
}

void HangingFishInteraction::Follow(const Touch& touch) {
    switch (touch.phase) {
        case TouchPhase::Began: {
            const Camera* camera = Camera::Main(GetEngine());
            touching = camera && Raycast(GetEngine(), camera->ScreenPointToRay(touch.position));
            if (!touching) return;
            inputDelta = 0;
            lerpingRotation = false;
            return;
        }
        case TouchPhase::Moved:
            if (touching) inputDelta = speedPerPixel * touch.delta.x;
            return;
        case TouchPhase::Stationary: return;
        case TouchPhase::Ended:
            // inputDelta still holds the speed of the last move, so a touch that ends in a swipe
            // is no tap.
            if (touching && std::abs(inputDelta) <= fastestTap)
                Wriggle("For some reason fishAnimatior wasn't found in HangingFishInteraction");
            return Release();
        case TouchPhase::Canceled: return Release();
    }
}

void HangingFishInteraction::Release() {
    // A flick of 60 goes on at 30, while one of 10 or less keeps its speed.
    if (std::abs(inputDelta) > fastestUnbraked) inputDelta /= 2;
    touching = false;
    lerpingRotation = true;
    initDeltaValue = inputDelta;
    currentTime = Now();
}

Routine HangingFishInteraction::RandomStruggle() {
    co_await Seconds(struggleDelay);
    // Taps during the delay may have used up the splashes, so this struggle is granted one.
    splashCount = std::max(splashCount, 1);
    Wriggle("For some reason fishAnimator wasn't found in HangingFishInteraction.RandomStruggle");
}

void HangingFishInteraction::Wriggle(std::string_view reportWithoutAnimator) {
    Animator* fishAnimator = FindFishAnimator(Object());
    fishAnimator ? fishAnimator->SetTrigger("catch") : CrashReporter::Log(reportWithoutAnimator);
    PlaySfx(SfxKeys::sfx_011_fish_splash);
    // With its splashes spent, the fish still wriggles and is heard, but sheds no more water.
    if (splashCount == 0) return;
    --splashCount;
    config.splash.Play();
}

}  // namespace brinvale
