/*
 * Moves a token in one or two timed legs, an optional random burst and then the way to its end.
 * Each leg is measured from its own start time and position, and the last one closes by announcing
 * the arrival and deactivating the object.
 */
#include "economy/flying/flying_3d_object.h"

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "foundations/sound/sound_manager.h"

namespace brinvale {

void Flying3dObject::Fly(Vector3 start, Vector3 end, Currencies type, bool rotate, bool explode) {
    currentCurrency = type;
    startPos = start;
    endPos = end;
    currentTime = Now();
    if (auto* animator = Object().FindInChildren<Animator>()) animator->SetEnabled(rotate);
    exploding = explode;
    moving = !explode;
    if (!explode) return;

    const float angle = glm::radians(Random().Range(0.0f, 360.0f));
    const float distance = Random().Range(config.explosionForce / 2, config.explosionForce);
    explotionTargetPos = start + Vector3(std::cos(angle), std::sin(angle), 0) * distance;
}

void Flying3dObject::OnUpdate() {
    if (exploding &&
        !Travel(explotionTargetPos, config.explosionMovement, config.explosionDuration)) {
        exploding = false;
        moving = true;
        currentTime = Now();
        // Travel doesn't place the token once the time is over, so the second leg starts where the
        // last frame left it, without a jump.
        startPos = Object().Position();
    }
    if (!moving || Travel(endPos, config.movementBehaviour, config.movementDuration)) return;

    moving = false;
    onReachedEvent.Invoke();
    if (currentCurrency == Currencies::Star) PlaySfx(SfxKeys::sfx_017_receive);
    Object().SetActive(false);
}

bool Flying3dObject::Travel(Vector3 to, const Curve& curve, float duration) {
    const float t = (Now() - currentTime) / duration;
    if (t > 1) return false;
    // The clamp stops a curve that overshoots from carrying the token past either end of its leg.
    Object().SetPosition(glm::mix(startPos, to, Clamp01(curve.Evaluate(t))));
    return true;
}

}  // namespace brinvale
