#include "fishing/fish/fish_in_water.h"

#include "engine/core/scene_object.h"
#include "engine/world/sprite_renderer.h"
#include "fishing/fish/catching_point.h"

namespace brinvale {
namespace {

/// Shares of the remaining way covered in a second.
constexpr float chaseRate = 6, turnRate = 9;
/// Slower than this, it keeps its heading.
constexpr float steerageSpeed = 0.2f;
/// A fish that is being reeled in still pulls away from the rod.
constexpr float pullAway = 0.7f;
/// Close in, the fish's range is wider than the picture, so it is drawn toward the catching point.
constexpr float nearNarrowing = 0.55f, narrowestZ = 12, widestZ = 21;

}  // namespace

void Swimmer::OnEnable() {
    Object().SetPosition(target.Position());
}

void Swimmer::OnUpdate() {
    Vector3 goal = target.Position();
    goal.x = Lerp(catchingPoint.x, goal.x,
                  Lerp(nearNarrowing, 1, InverseLerp(narrowestZ, widestZ, goal.z)));
    const Vector3 way = goal - Object().Position();
    Object().SetPosition(Object().Position() + way * Clamp01(chaseRate * DeltaTime()));

    const float sideways = way.x * chaseRate;
    if (std::abs(sideways) < steerageSpeed) return;
    heading = Lerp(heading, glm::degrees(std::atan2(sideways, pullAway)), turnRate * DeltaTime());
    Object().SetLocalEulerAngles({0, heading, 0});
}

void FishShadow::OnUpdate() {
    config.spriteRenderer.material.color.a =
        Lerp(config.maxAlphaValue, 0, config.fishHp_normaliced);
}

}  // namespace brinvale
