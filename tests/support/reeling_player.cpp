/*
 * Plays a fight by touch, one step for each call of Act. The finger presses the reel's handle when
 * it first shows, later calls move that finger along the track, and it is released once the reel
 * has gone. Each move takes a goal from a held place, a blind swing or steering, and the hand
 * nears it at a limited speed.
 */
#include "support/reeling_player.h"

#include "engine/core/engine.h"
#include "engine/ui/canvas_group.h"

namespace brinvale {
namespace {

/// In half tracks a second.
constexpr float handSpeed = 4;

}  // namespace

void ReelingPlayer::Act() {
    const SceneObject* reel = Shown("ReelControl", "Reel");
    if (!reel) {
        if (!finger) return;
        engine.input.Release(*std::exchange(finger, std::nullopt));
        done = true;
        return;
    }

    const Rect handle = reel->Frame().WorldRect();
    if (!finger) {
        finger = handle.Center();
        return engine.input.Press(*finger);
    }

    const bool started = Shown("TensionGauge", "Pointer");
    const float wanted = !started ? 0.1f : held ? *held : swing ? Swing() : Steer();
    const float step = handSpeed * engine.clock.RealDelta();
    hand += std::clamp(wanted - hand, -step, step);

    const Rect track = reel->Parent()->Frame().WorldRect();
    finger->y = track.Center().y + hand * (track.Height() - handle.Height()) / 2;
    engine.input.Move(*finger);
}

const SceneObject* ReelingPlayer::Shown(const char* container, const char* name) const {
    const SceneObject* object = engine.scenes.FindActive(container);
    if (!object || object->Get<CanvasGroup>().Alpha() < 0.5f) return nullptr;
    return object->FindDescendant(name);
}

float ReelingPlayer::PointerAsLastSeen() {
    const SceneObject& pointer = *Shown("TensionGauge", "Pointer");
    const Rect gauge = pointer.Parent()->Frame().WorldRect();
    const double now = engine.clock.RealNow();
    // The front becomes the newest glance at least reactionSeconds old, or the first one while
    // none is. At time 1.00 with a delay of 0.25, glances from 0.70 and 0.74 leave 0.74 in front.
    glances.push_back({now, (pointer.Position().x - gauge.Center().x) / (gauge.Width() / 2)});
    while (glances.size() > 1 && glances[1].time <= now - reactionSeconds) glances.pop_front();
    return glances.front().pointer;
}

float ReelingPlayer::Swing() {
    if (hand >= *swing) swingingUp = false;
    if (hand <= -*swing) swingingUp = true;
    return swingingUp ? *swing : -*swing;
}

float ReelingPlayer::Steer() {
    const float error = PointerAsLastSeen();
    balance = std::clamp(balance - 1.2f * error * engine.clock.RealDelta(), -1.0f, 1.0f);
    const float winding = 0.05f * static_cast<float>(std::sin(9 * engine.clock.RealNow()));
    // The limit of 0.94 leaves room for the winding of 0.05, so the goal stays within -1 to 1.
    return std::clamp(balance - 0.9f * error, -0.94f, 0.94f) + winding;
}

}  // namespace brinvale
