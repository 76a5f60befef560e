/*
 * Runs the tug between the fish and the control, and moves the pointer by its result. A timed tick
 * shifts the fish and sets a target for the pointer; the frame update reads the control, eases the
 * pointer towards that target and works out its zone. A change of zone switches the warning sound
 * and the fish's recovery, and the limit ends the fight. `InitializeMinigame` must come before any
 * of this, as it sets the widths, zones and pull that the other steps use.
 */
#include "fishing/fight/gradient_bar_pointer.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/maths/random.h"
#include "fishing/fight/cursor.h"
#include "fishing/fight/fish_escape.h"
#include "fishing/fight/logger.h"
#include "fishing/fishing_place.h"
#include "foundations/sound/audio_source_control.h"
#include "model/town/equipment.h"

namespace brinvale {
namespace {

constexpr float tickSeconds = 0.1f;
// Added ten times a second, so a second of rest counts as 6.
constexpr float idlePerTick = 0.6f;
/// Less than this, on the scale of 0 to 100, is rest.
constexpr float leastMovement = 0.1f;
/// The share of its way that the pointer would cover in a second.
constexpr float pointerEasing = 3;

}  // namespace

// The order matters: `PlaceAt` divides by `halfWidth`, and `FishPull` needs the power found just
// before it.
void GradientBarPointer::InitializeMinigame() {
    const float gaugeWidth = Object().Parent()->Frame().Size().x;
    halfWidth = gaugeWidth / 2;
    zones = TensionZones::For(config.stars, gaugeWidth, Object().Frame().Size().x);
    equipment_max_power = MaxPower();
    magic_number = FishPull(config.stars, equipment_max_power);
    fish_pos = Random().Range(30.0f, 70.0f);

    finalCursorPos = 0;
    PlaceAt(0);
    // The last fight's zone must not set off the warning.
    config.sectionVariable.SetValue(TensionBarSections::Green);
    // So that the green of the first frame counts as a change.
    currentSection = TensionBarSections::Yellow;
    minigameRunning = true;
    JoystickMove();
    config.logger.StartLog();
    // Without this, a second start would leave the old tick running beside the new one.
    CancelAllCalls();
    CallEvery(0, tickSeconds, [this] { MinigameFrame(); });
}

void GradientBarPointer::StopMinigame() {
    minigameRunning = false;
    config.logger.StopLog();
    CancelAllCalls();
    config.sourceControl.StopLoopWithGap();
}

void GradientBarPointer::JoystickMove() {
    joystick_idle = 0;
    joystick_pos = previousPosition = Joystick0to100();
}

float GradientBarPointer::SecondsAtRest() const {
    return joystick_idle / idlePerTick * tickSeconds;
}

void GradientBarPointer::OnStart() {
    config.sourceControl.SetSoundItem(SfxKeys::sfx_019_line_tension);
}

void GradientBarPointer::OnAfterUpdate() {
    if (!minigameRunning) return;
    joystick_pos = Joystick0to100();
    // `previousPosition` changes only when a move is recognised, so slow drift adds up: steps of
    // 0.04 pass the threshold on the third frame.
    if (std::abs(joystick_pos - previousPosition) >= leastMovement) JoystickMove();

    const RectTransform& frame = Object().Frame();
    const float eased =
        Lerp(frame.AnchoredPosition().x, finalCursorPos, pointerEasing * DeltaTime());
    // Keeps the whole pointer on the gauge, yet lets it reach the limit, which begins 0.65 pointer
    // widths from the edge. With a gauge of 800 and a pointer of 40 it can go to 380, and the
    // limit lies beyond 374.
    const float furthest = halfWidth - frame.Size().x / 2;
    PlaceAt(std::clamp(eased, -furthest, furthest));
    CalculatePosition();
}

int GradientBarPointer::MaxPower() const {
    const std::optional<FishingDuel> duel = config.place.duel();
    const bool ofDuel = duel && duel->lentGear;
    const int power =
        static_cast<int>((ofDuel ? *duel->lentGear : config.equipment.equipment).max_power);
    Log("Taking in consideration the {}: {}",
        ofDuel ? "equipment of the duel" : "regular equipment of the player", power);
    return power;
}

// The control's -1, 0 and 1 become 0, 50 and 100, the scale on which the fish moves too.
float GradientBarPointer::Joystick0to100() const {
    return 100 * InverseLerp(-1, 1, config.cursor.NormalizedPosition());
}

float GradientBarPointer::ToRealPos(float value) const {
    return Lerp(-halfWidth, halfWidth, value / 100);
}

void GradientBarPointer::PlaceAt(float x) {
    RectTransform& frame = Object().Frame();
    frame.SetAnchoredPosition({x, frame.AnchoredPosition().y});
    config.normalizedTensionBarPointerPosition.SetValue(x / halfWidth);
}

void GradientBarPointer::MinigameFrame() {
    joystick_idle += idlePerTick;
    const float pointer = PointerValue(fish_pos, joystick_pos);
    const FishReach reach = FishReach::For(magic_number, joystick_idle, pointer);
    // Comes after the reach is taken, so the growth of 2 tells from the next tick on. That makes
    // 20 a second against an overpowered rod.
    if (Overpowers(config.stars, equipment_max_power)) magic_number += 2;

    fish_pos -= reach.down * Random().Value();
    fish_pos += reach.up * Random().Value();
    config.logger.Log(joystick_pos, fish_pos, pointer);
    finalCursorPos = ToRealPos(pointer);
}

void GradientBarPointer::CalculatePosition() {
    const TensionBarSections section = zones.At(Object().Frame().AnchoredPosition().x);
    config.sectionVariable.SetValue(section);
    // The zone is published every frame, but the sound and the recovery change only on entering
    // another one.
    if (std::exchange(currentSection, section) == section) return;

    if (IsStrained(section)) {
        config.sourceControl.PlayLoopWithGap(0.03f);
    } else {
        config.sourceControl.StopLoopWithGap();
    }
    // Comes after the sound, so that at the limit `StopMinigame` has the last word on the loop.
    UpdateHPRestore(section);
}

void GradientBarPointer::UpdateHPRestore(TensionBarSections section) {
    switch (section) {
        case TensionBarSections::Green:
            return config.hPrestore.SetValue(-17 * config.fishCastSBoosterSpeedResult.Value());
        case TensionBarSections::Yellow: return config.hPrestore.SetValue(8);
        case TensionBarSections::Orange: return config.hPrestore.SetValue(17);
        case TensionBarSections::Red: return config.hPrestore.SetValue(26);
        case TensionBarSections::Limit: StopMinigame(); return config.escape.AtLimit();
    }
}

}  // namespace brinvale
