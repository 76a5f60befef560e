/*
 * Moves the hooked fish in one of two ways, chosen by its remaining hit points. Above the `beaten`
 * share it darts sideways, while its distance follows fishPosition, which the fight keeps between
 * the catching point and a slowly receding start. At or below that share it glides to the catching
 * point within a second and then sets fishIsInCatchingPosition. MoveTo links the two: it records
 * where and when a glide would begin, and clears the flag.
 */
#include "fishing/fish/fish_position_3d.h"

#include "engine/core/scene_object.h"
#include "engine/maths/random.h"

namespace brinvale {
namespace {

constexpr float minSpeed = 1.1f, maxSpeed = 1.9f;
constexpr float minDirectionDuration = 0.8f, maxDirectionDuration = 2.5f;
constexpr float driftRate = 0.1f;
/// With this share of its hit points or less, the fish gives up.
constexpr float beaten = 0.05f;
constexpr float approachSeconds = 1;
/// How far it may leave the throw area.
constexpr float leftMargin = 1, nearMargin = 3;

}  // namespace

void FishPosition3d::TakeBait() {
    MoveTo(config.fishPosition.Value);
}

void FishPosition3d::StartBattle() {
    startingPos = config.fishPosition.Value;
    MoveTo(startingPos);
    SetNewRandomValues();
    battling = true;
}

void FishPosition3d::OnUpdate() {
    if (battling) Fight();
    // Does not depend on `battling`, so a beaten fish still completes its approach after
    // EndBattle.
    if (!config.fishIsInCatchingPosition.Value && config.fishHpNormalized <= beaten) Approach();
}

void FishPosition3d::Fight() {
    // Covers about a tenth of the remaining way in a second.
    startingPos = Lerp(startingPos, config.farPosition, driftRate * DeltaTime());
    // At full strength this is startingPos, at half strength the midpoint, and at zero the
    // catching point.
    config.fishPosition.SetValue(
        Lerp(config.catchingFishPosition, startingPos, config.fishHpNormalized));

    // The place before this tick's dart. The limits hold z in their y, which is why at.z is
    // measured against y below.
    const Vector3 at = Object().Position();
    const Vector3 farLeft = config.maxLeftLimit;
    config.fishPositionNormalized.SetValue(
        {InverseLerp(farLeft.x, config.maxRightLimit.Value().x, at.x),
         InverseLerp(config.minLeftLimit.Value().y, farLeft.y, at.z), 0});

    currentDirectionDuration -= DeltaTime();
    if (currentDirectionDuration <= 0) SetNewRandomValues();
    if (config.fishHpNormalized > beaten) Dart();
}

void FishPosition3d::Dart() {
    const Vector3 nearLeft = config.minLeftLimit;
    const float left = nearLeft.x - leftMargin, right = config.minRightLimit.Value().x;
    const Vector3 target = config.fishPosition.Value;
    // Sideways the fish goes on from its own place; the target supplies just its height and depth.
    const float x =
        glm::clamp(Object().Position().x + currentSpeed * direction * DeltaTime(), left, right);
    MoveTo({x, target.y,
            glm::clamp(target.z, nearLeft.y - nearMargin, config.maxLeftLimit.Value().y)});

    // The exact comparison works because the clamp returns the bound itself. The fresh duration
    // keeps a timer about to run out from turning the fish straight back into the edge.
    if (x != left && x != right) return;
    currentDirectionDuration = Random().Range(minDirectionDuration, maxDirectionDuration);
    direction = -direction;
}

void FishPosition3d::Approach() {
    const float progress = (Now() - currentTime) / approachSeconds;
    Object().SetPosition(Lerp(initPos, config.catchingFishPosition, progress));
    if (progress >= 1) config.fishIsInCatchingPosition.SetValue(true);
}

void FishPosition3d::SetNewRandomValues() {
    const float fishLevelNormalized = static_cast<float>(config.fishStars.Value()) / 100;
    // A fish of 50 stars has a factor of 0.95, and so a speed between 1.045 and 1.805.
    currentSpeed = Lerp(0.8f, 1.1f, fishLevelNormalized) * Random().Range(minSpeed, maxSpeed);
    currentDirectionDuration = Random().Range(minDirectionDuration, maxDirectionDuration);
    if (Random().Range(0, 10) < 8) direction = -direction;
}

// A fish that recovers and swims off has to be brought to the catching point again.
void FishPosition3d::MoveTo(Vector3 position) {
    Object().SetPosition(position);
    initPos = position;
    currentTime = Now();
    config.fishIsInCatchingPosition.SetValue(false);
}

}  // namespace brinvale
