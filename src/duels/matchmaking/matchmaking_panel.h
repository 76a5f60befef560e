#pragma once

#include <array>
#include <optional>

#include "engine/core/component.h"
#include "engine/maths/maths.h"

namespace brinvale {

class CanvasGroup;

enum class MatchMakingState {
    SearchingOpponent,
    LocationSelect,
    ChooseFish,
    BuyBait,
    LoadLocation
};

/// A panel, button or separator line of the matchmaking screen, with its place in each state. It
/// moves there while a duel goes on, or jumps there when the screen is built anew. It takes no
/// touches while it slides in, so that nothing appears under a finger ready to be pressed.
class MatchmakingPanel : public Component {
public:
    /// Of the panel's top below the top of its parent; none where a state gives it no place.
    using Places = std::array<std::optional<float>, 5>;

    struct Config {
        Places places;
        CanvasGroup& group;
        /// A separator fades out as it moves and back in at its place, and out where it has none.
        bool line = false;
    };
    explicit MatchmakingPanel(Config config) : config(config) {}

    /// Directions for the slides.
    static constexpr Vector2 fromBelow{0, -1};
    static constexpr Vector2 fromTheRight{1, 0};
    static constexpr float slideSpeed = 4;

    /// Stops what it was doing. An inactive panel goes nowhere.
    void TransitionToState(MatchMakingState state);
    /// A panel that the state gives no place stands where it was made.
    void SetStatePosition(MatchMakingState state);
    /// Out of view at once, then in from beyond that side to its place after the delay. A panel
    /// that the state gives no place comes back to where it was made.
    void SlideIn(MatchMakingState state, Vector2 from, float delay = 0);
    /// Out by that side, then deactivated.
    void SlideOut(Vector2 to);
    /// To the alpha; deactivated at the end when asked.
    void FadeTo(float alpha, float speed, bool deactivate = false);
    /// Onto the other's place, which the other leaves as it is reached.
    void GlideOnto(MatchmakingPanel& other);
    void HideLine();

    static constexpr float speed = 2;
    static constexpr float lineAlpha = 0.8f;

private:
    void OnCreate() override;
    std::optional<Vector2> PlaceOf(MatchMakingState state) const;
    Vector2 Beyond(Vector2 place, Vector2 side) const;
    void Stop();
    /// Deactivates that object, if any, once there.
    Routine Move(Vector2 target, float speed, SceneObject* deactivate);
    Routine Fade(float target, float speed, bool deactivate);
    Routine LineFade(float target);

    Config config;
    Vector2 home{0};
    RoutineHandle move;
    RoutineHandle fade;
    CallId slide{};
};

}  // namespace brinvale
