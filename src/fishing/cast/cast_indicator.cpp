/*
 * Runs the needle of the cast gauge from Start to Cast. StartSwing turns the zone towards the aim
 * and starts an endless swing; stopping it compares the needle's angle with the zone's centre,
 * writes the bonus and the deviation to shared variables, raises the event that they are ready,
 * and sends the cast.
 */
#include "fishing/cast/cast_indicator.h"

#include "engine/core/engine.h"
#include "engine/device/shell.h"
#include "fishing/fishing_place.h"
#include "foundations/sound/sound_manager.h"
#include "model/account/settings.h"
#include "model/fishing/boosters.h"

namespace brinvale {
namespace {

std::string ActiveBoosters(const SOBoosters& boosters) {
    std::string names;
    const auto add = [&names](const char* name, bool activated, int count) {
        // A booster counts only if it is switched on and at least one is left. With weight and
        // speed in use the result is "booster_weight,booster_speed"; with none it is empty.
        if (!activated || count < 1) return;
        if (!names.empty()) names += ',';
        names += name;
    };
    add("booster_weight", boosters.weightActivated, boosters.BoosterWeight);
    add("booster_bite", boosters.biteActivated, boosters.BoosterBite);
    add("booster_speed", boosters.speedActivated, boosters.BoosterSpeed);
    return names;
}

}  // namespace

void CastIndicator::StartSwing() {
    PlaceZone();
    // A swing that is still running would turn the same needle as the new one.
    swingRoutine.Stop();
    swingRoutine = StartRoutine(Swing(
        Random().Range(config.needle.timeLowerRandomLimit, config.needle.timeUpperRandomLimit)));
}

void CastIndicator::PlaceZone() {
    const Vector3 aim = config.reads.pointer2DPosition;
    const Vector3 toAim = aim - Object().Position();
    // The angle from straight up has no side yet, because x is taken without its sign; the half of
    // the screen that the pointer is in decides the side. An offset of (100, 100) gives 45, which
    // becomes -45 on the right, and limits of 36 and -36 hold it at -36.
    const float fromUp = glm::degrees(std::atan2(std::abs(toAim.x), toAim.y));
    const bool onTheRight = aim.x >= GetEngine().ScreenSize().x / 2;
    strippedLineLocation =
        std::clamp(onTheRight ? -fromUp : fromUp, config.zone.blueZoneRightLimitPosition,
                   config.zone.blueZoneLeftLimitPosition);
    config.zone.blueZone.SetLocalEulerAngles({0, 0, strippedLineLocation});
}

Routine CastIndicator::Swing(float halfSwingSeconds) {
    float from = config.needle.lowerMovementLimit;
    float to = config.needle.upperMovementLimit;
    // Swapping the ends sends the needle back the way it came. The loop has no end of its own, so
    // the swing lasts until its handle is stopped.
    for (;; std::swap(from, to)) {
        for (float t = 0; t < halfSwingSeconds; t += DeltaTime()) {
            const float angle =
                Lerp(from, to, config.needle.swingCurve.Evaluate(t / halfSwingSeconds));
            Object().SetLocalEulerAngles({0, 0, angle});
            co_await NextFrame();
        }
    }
}

void CastIndicator::StopSwingAndSaveIndicatorLocation() {
    swingRoutine.Stop();
    // Judging comes before the event, because CastBonus reads the bonus as soon as the event is
    // raised, and the cast sent below carries it too.
    Judge(NeedleAngle());
    config.results.castMinigameResultsReadyEvent.Raise();

    const std::optional<FishingDuel> duel = config.reads.place.duel();
    config.results.sendCast(config.results.extraChanceOnBiggerFish.Value,
                            ActiveBoosters(config.reads.boostersData), duel ? duel->id : "");
}

// Above -60 and up to 300, so that the swing has no seam in it.
float CastIndicator::NeedleAngle() const {
    const float angle = Object().LocalEulerAngles().z;
    // A reading of 340 gives 340 - 360 = -20, while 20 and 300 stay as they are. The zone's centre
    // is negative on the right, so the needle must be too before the two are subtracted.
    return angle - 360 * std::ceil((angle - 300) / 360);
}

void CastIndicator::Judge(float angle) {
    const float miss = std::abs(angle - strippedLineLocation);
    // Each better result overwrites the one before. With a half width of 15 and a tolerance of 4,
    // a miss of 20 degrees keeps 0 and 0.3, a miss of 10 gives 5 and 0.1, and a miss of 3 ends
    // with 10 and no deviation.
    SetResult(0, 0.3f);
    if (miss < config.zone.blueZoneCenterOffset) {
        PlaySfx(SfxKeys::sfx_020_nice_text);
        SetResult(niceBonus, 0.1f);
    }
    if (miss <= config.zone.perfectTolerance) {
        PlaySfx(SfxKeys::sfx_021_perfect_text);
        if (config.reads.settings.Vibration) GetEngine().device.shell.Vibrate(Haptic::Success);
        SetResult(perfectBonus, 0);
    }
}

void CastIndicator::SetResult(int bonus, float deviation) {
    config.results.extraChanceOnBiggerFish.SetValue(bonus);
    config.results.throwInDeviation.SetValue(deviation);
}

}  // namespace brinvale
