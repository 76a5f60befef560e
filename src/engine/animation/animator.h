#pragma once

#include "engine/animation/clip.h"
#include "engine/core/component.h"

#include <deque>
#include <map>
#include <string>
#include <string_view>

namespace brinvale {

/// A state machine of clips, played in game time between the updates and the after-update step.
/// Deactivating the object resets it; disabling the component only holds it still.
///
///     animator.AddState({.name = "hidden"});
///     animator.AddState({.name = "in", .clip = slideIn, .trigger = "appear", .next = "idle"});
class Animator : public Component {
public:
    struct State {
        std::string name;
        Clip clip;
        /// Leads here from any state, this one included.
        std::string trigger;
        /// Follows when the clip ends. Without it the last pose stays, and nothing more is written.
        std::string next;
        /// A float parameter that multiplies the speed; it may be zero or negative.
        std::string speedParameter;
        /// Seconds over which the tracks ease over from the values they find.
        float blend = 0;
    };
    /// A way between states other than State::trigger: by a trigger, or while a bool has a value.
    struct Transition {
        /// Empty for any state.
        std::string from;
        std::string to;
        std::string trigger;
        std::string boolParameter;
        bool value = true;
    };

    /// The first state is the default one. A state of a known name is replaced.
    void AddState(State state);
    void AddTransition(Transition transition);
    void SetDefaultState(std::string_view name);
    bool HasStates() const { return !states.empty(); }
    /// Null for an unknown name.
    const Clip* FindClip(std::string_view stateName) const;
    void ReplaceClip(std::string_view stateName, Clip clip);

    /// Held until a transition takes it. Triggers are taken in the order they were set.
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    void SetBool(std::string_view parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
    void SetFloat(std::string_view parameter, float value);
    /// Enters the state at once.
    void Play(std::string_view stateName);
    /// Clears the triggers and returns to the default state, with every track's property as it was
    /// before the track first wrote it.
    void Rebind();

    std::string_view CurrentState() const;
    /// Whether it is playing a state whose clip loops, which goes on however long the game rests.
    bool PlaysLoop() const;

    float speed = 1;

private:
    struct Binding {
        bool written = false;
        float original = 0;
        float atEntry = 0;
    };
    struct Node {
        State state;
        float length = 0;
        std::vector<Binding> bindings;
        /// The order in which nodes first wrote; 0 for one that has not.
        int firstWrite = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnAnimate() override;

    Node* FindNode(std::string_view name);
    float Parameter(std::string_view name, float fallback) const;
    bool Leaves(const Transition& transition) const;
    bool TakeTrigger();
    void FollowBools();
    void Enter(Node& node);
    void Advance(float seconds);
    bool FireEvents(float from, float to);
    void Pose();

    std::deque<Node> states;
    std::vector<Transition> transitions;
    std::map<std::string, float, std::less<>> parameters;
    std::vector<std::string> triggers;
    Node* defaultNode = nullptr;
    Node* current = nullptr;
    float time = 0;
    float sinceEntry = 0;
    bool atStart = true;
    bool resting = false;
    int writers = 0;
    /// Counts entries, to notice an event handler that changes the state.
    unsigned entries = 0;
};

}  // namespace brinvale
