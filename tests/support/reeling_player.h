#pragma once

#include <deque>
#include <optional>

#include "engine/maths/maths.h"

namespace brinvale {

class Engine;
class SceneObject;

/// A player in a fight, who knows only what is drawn and acts only by touch. It takes the reel
/// where it stands, pulls it up to start, and then steers the pointer to the middle.
class ReelingPlayer {
public:
    explicit ReelingPlayer(Engine& engine, float reactionSeconds = 0.25f)
        : engine(engine), reactionSeconds(reactionSeconds) {}

    /// Call it before every frame. It waits for the reel to appear, and lets go when it has gone.
    void Act();
    /// Whether it has been through a fight, however that ended.
    bool IsDone() const { return done; }

    /// From now on it pulls the reel to this place, from -1 to 1, and holds it perfectly still.
    void HoldAt(float position) { held = position; }
    /// Once the fight is on, it swings the reel between -reach and reach as fast as its hand goes,
    /// and never looks at the pointer.
    void SwingBlindly(float reach) { swing = reach; }

private:
    struct Glance {
        double time;
        /// From -1 to 1.
        float pointer;
    };

    /// Null unless it can be seen.
    const SceneObject* Shown(const char* container, const char* name) const;
    float PointerAsLastSeen();
    float Steer();
    float Swing();

    Engine& engine;
    float reactionSeconds;
    std::deque<Glance> glances;
    std::optional<Vector2> finger;
    std::optional<float> held;
    std::optional<float> swing;
    /// Where the hand is on the track, and where it has learnt that the balance lies.
    float hand = -1;
    float balance = 0;
    bool swingingUp = true;
    bool done = false;
};

}  // namespace brinvale
