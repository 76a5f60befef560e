/*
 * Turns the state of the fight into motion on the reel, and the time left into a ring with a
 * number. `ReelCues` follows the minigame every frame, easing the crank and arrows instead of
 * setting them at once. `CountdownRing` polls the cursor and acts on a change of the whole second.
 */
#include "fishing/fight/reel_cues.h"

#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "fishing/fight/cursor.h"
#include "fishing/fight/gradient_bar_pointer.h"
#include "foundations/kit/theme.h"
#include "foundations/sound/sound_manager.h"

namespace brinvale {
namespace {

constexpr float degreesPerHitPoint = 36;
/// A little before the fish makes the most of the rest.
constexpr float restBeforeHint = 0.35f;
constexpr float hintReadingTime = 0.8f;
constexpr int countedSeconds = 5;

}  // namespace

void ReelCues::OnUpdate() {
    const bool fighting = config.minigame.IsRunning();

    // The green's -17 at normal booster speed gives -612 degrees a second, about 1.7 turns.
    // Outside a fight the target is 0, so the crank coasts to a stop.
    const float wanted = fighting ? degreesPerHitPoint * config.hPrestore : 0;
    degreesPerSecond = Lerp(degreesPerSecond, wanted, 8 * DeltaTime());
    const float angle = config.crank.LocalEulerAngles().z + degreesPerSecond * DeltaTime();
    config.crank.SetLocalEulerAngles({0, 0, std::fmod(angle, 360.0f)});

    const bool astray = fighting && config.section.Value() != TensionBarSections::Green;
    Light(config.upArrow, astray && config.pointerPosition < 0);
    Light(config.downArrow, astray && config.pointerPosition > 0);

    if (!fighting) return;
    // Rest is counted in ticks of 0.1 s, so this first holds at 0.4 s. It then renews the time
    // every frame, and the hint stays for 0.8 s after the control moves.
    if (config.minigame.SecondsAtRest() > restBeforeHint) hintUntil = Now() + hintReadingTime;
    config.hint.SetBool("shown", Now() < hintUntil);
}

void ReelCues::Light(Image& arrow, bool lit) const {
    arrow.SetAlpha(Lerp(arrow.Alpha(), lit ? 1 : 0, 14 * DeltaTime()));
}

void CountdownRing::OnUpdate() {
    const float left = config.cursor.SecondsLeft().value_or(0);
    // Rounds up, so 4.2 s left reads 5 and the number reaches 0 just when the time is up.
    const int seconds = static_cast<int>(std::ceil(left));
    const bool urgent = seconds > 0 && seconds <= countedSeconds;

    config.ring.SetFillAmount(left / Cursor::countdownSeconds);
    config.ring.SetColor(urgent ? theme::red.color : colors::white);
    config.seconds.Object().Parent()->SetActive(urgent);
    // The exchange comes first, so that the second is remembered even when not urgent. Text and
    // sound then come once per number.
    if (std::exchange(shownSeconds, seconds) == seconds || !urgent) return;
    config.seconds.SetText(std::to_string(seconds));
    PlaySfx(SfxKeys::sfx_052_countdown);
}

}  // namespace brinvale
