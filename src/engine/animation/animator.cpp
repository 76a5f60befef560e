/*
 * Plays clips as states of a small state machine that writes to properties. On each frame it takes
 * the waiting triggers, then follows at most one bool transition, then advances the time, poses
 * the properties and fires the events passed. Setters, samplers and event handlers may change the
 * state in the middle of this, so each entry and each rebind raises a counter that the running
 * step compares before it goes on. The values found before the first write are kept, so that a
 * rebind can put them back.
 */
#include "engine/animation/animator.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace brinvale {
namespace {

float LengthOf(const Clip& clip) {
    // A track or event that outlasts the stated length extends it: with a length of 1 and an event
    // at 1.2 the clip runs to 1.2.
    float length = clip.length;
    for (const auto& track : clip.tracks) length = std::max(length, track.curve.EndTime());
    for (const auto& event : clip.events) length = std::max(length, event.time);
    return length;
}

}  // namespace

void Animator::AddState(State state) {
    // FireEvents walks the events in list order, so they must be sorted; the stable sort keeps
    // events of equal time in the order they were given.
    std::ranges::stable_sort(state.clip.events, {}, &Clip::Event::time);
    if (!state.trigger.empty()) AddTransition({.to = state.name, .trigger = state.trigger});

    // A known name is replaced in place. The current and default states are held as pointers into
    // this container, so it must not move its elements as it grows.
    Node* node = FindNode(state.name);
    if (!node) node = &states.emplace_back();
    node->length = LengthOf(state.clip);
    node->bindings.assign(state.clip.tracks.size(), {});
    node->state = std::move(state);
    if (!defaultNode) defaultNode = node;
}

void Animator::AddTransition(Transition transition) {
    transitions.push_back(std::move(transition));
}

void Animator::SetDefaultState(std::string_view name) {
    if (Node* node = FindNode(name)) defaultNode = node;
}

const Clip* Animator::FindClip(std::string_view stateName) const {
    for (const Node& node : states) {
        if (node.state.name == stateName) return &node.state.clip;
    }
    return nullptr;
}

void Animator::ReplaceClip(std::string_view stateName, Clip clip) {
    const Node* node = FindNode(stateName);
    if (!node) return;
    State state = node->state;
    state.clip = std::move(clip);
    state.trigger.clear();  // its transition exists already
    AddState(std::move(state));
}

void Animator::SetTrigger(std::string_view trigger) {
    // Keeps each name in the queue once, at its latest place: A, B, A leaves B, A.
    ResetTrigger(trigger);
    triggers.emplace_back(trigger);
}

void Animator::ResetTrigger(std::string_view trigger) {
    std::erase(triggers, trigger);
}

void Animator::SetFloat(std::string_view parameter, float value) {
    const auto known = parameters.find(parameter);
    known == parameters.end() ? void(parameters.emplace(parameter, value))
                              : void(known->second = value);
}

void Animator::Play(std::string_view stateName) {
    if (Node* node = FindNode(stateName)) Enter(*node);
}

void Animator::Rebind() {
    triggers.clear();
    current = nullptr;
    ++entries;
    // Latest writer first, so that each property ends on the value it had before any of them.
    for (; writers > 0; --writers) {
        // Numbers 1 to writers each belong to one state, so the search succeeds. If A found a
        // scale of 1 and B later found A's 0.5, undoing B gives 0.5 and then undoing A gives 1.
        Node& node = *std::ranges::find(states, writers, &Node::firstWrite);
        node.firstWrite = 0;
        for (std::size_t i = 0; i < node.bindings.size(); ++i) {
            Binding& binding = node.bindings[i];
            if (std::exchange(binding.written, false))
                node.state.clip.tracks[i].property.set(binding.original);
        }
    }
    if (IsActiveAndEnabled()) OnEnable();
}

std::string_view Animator::CurrentState() const {
    const Node* node = current ? current : defaultNode;
    return node ? std::string_view(node->state.name) : std::string_view();
}

bool Animator::PlaysLoop() const {
    return IsActiveAndEnabled() && current && current->state.clip.loop;
}

void Animator::OnEnable() {
    if (!current && defaultNode) Enter(*defaultNode);
}

void Animator::OnDisable() {
    // Only an inactive object is reset; disabling just the animator keeps its state and pose, and
    // a doomed object's properties are left alone.
    if (!Object().IsActiveInHierarchy() && !Object().IsDoomed()) Rebind();
}

void Animator::OnAnimate() {
    // Enters a default state that was added after the animator was enabled.
    OnEnable();
    if (!current) return;
    // A state passed through on the way still fires the events at its very start.
    while (TakeTrigger() && !triggers.empty()) {
        if (!FireEvents(0, 0) && !current) return;
    }
    if (!current) return;
    FollowBools();
    if (resting) return;

    const std::string& parameter = current->state.speedParameter;
    // Counted in unscaled time, so the playback speed doesn't change how long a blend takes.
    sinceEntry += DeltaTime();
    Advance(DeltaTime() * speed * (parameter.empty() ? 1 : Parameter(parameter, 1)));
}

Animator::Node* Animator::FindNode(std::string_view name) {
    const auto found = std::ranges::find(
        states, name, [](const Node& node) -> auto& { return node.state.name; });
    return found == states.end() ? nullptr : &*found;
}

float Animator::Parameter(std::string_view name, float fallback) const {
    const auto known = parameters.find(name);
    return known == parameters.end() ? fallback : known->second;
}

bool Animator::Leaves(const Transition& transition) const {
    return transition.from.empty() || transition.from == current->state.name;
}

bool Animator::TakeTrigger() {
    // The oldest trigger that has a way out of the current state wins. One without a way out stays
    // queued until a later state can use it or it is reset.
    for (auto trigger = triggers.begin(); trigger != triggers.end(); ++trigger) {
        for (const Transition& transition : transitions) {
            if (transition.trigger != *trigger || !Leaves(transition)) continue;
            triggers.erase(trigger);
            Play(transition.to);
            return current != nullptr;
        }
    }
    return false;
}

void Animator::FollowBools() {
    for (const Transition& transition : transitions) {
        // Without the check on the target, a bool that stays set would restart its state on every
        // frame.
        if (transition.boolParameter.empty() || transition.to == current->state.name) continue;
        if (Leaves(transition) &&
            (Parameter(transition.boolParameter, 0) != 0) == transition.value) {
            return Play(transition.to);
        }
    }
}

void Animator::Enter(Node& node) {
    current = &node;
    time = sinceEntry = 0;
    atStart = true;
    resting = false;
    ++entries;
    if (node.firstWrite == 0) node.firstWrite = ++writers;
    for (std::size_t i = 0; i < node.bindings.size(); ++i) {
        Binding& binding = node.bindings[i];
        binding.atEntry = node.state.clip.tracks[i].property.get();
        // The blend needs the value at this entry, but a rebind needs the one from before the
        // first write, so the original is kept when the state is entered again.
        if (!std::exchange(binding.written, true)) binding.original = binding.atEntry;
    }
    Pose();
}

void Animator::Advance(float seconds) {
    Node& node = *current;
    const bool loops = node.state.clip.loop && node.length > 0;
    // An unusable step takes a one-shot clip straight to its end and leaves a loop where it is.
    if (!std::isfinite(seconds)) seconds = loops ? 0 : node.length;
    const float from = time;
    const float to = loops ? from + seconds : std::clamp(from + seconds, 0.0f, node.length);
    // With a length of 2, going from 1.5 to 2.5 wraps to 0.5, and going back from 0.5 to -0.5
    // wraps to 1.5.
    time = loops ? to - std::floor(to / node.length) * node.length : to;

    const unsigned entry = entries;
    Pose();
    // The entry is compared first, because FireEvents reads the current state, which posing may
    // have changed or cleared.
    if (entry != entries || !FireEvents(from, to) || loops || time < node.length) return;
    if (node.state.next.empty()) {
        // A clip of 0.2 seconds with a blend of 0.5 must go on posing until the blend is done, and
        // a speed parameter may still turn negative and run the clip backwards.
        resting = sinceEntry >= node.state.blend && node.state.speedParameter.empty();
    } else {
        Play(node.state.next);
    }
}

// Fires the events passed between two times, which for a loop may lie several turns apart.
// False when a handler left the state.
bool Animator::FireEvents(float from, float to) {
    const Node& node = *current;
    const bool includeFrom = std::exchange(atStart, false);
    const auto& events = node.state.clip.events;
    if (events.empty()) return true;

    const bool loops = node.state.clip.loop && node.length > 0;
    const int step = to < from ? -1 : 1;
    // With a length of 2 and an event at 0.5, going from 1.5 to 4.75 gives a last turn of 2; the
    // event falls at 0.5, 2.5 and 4.5 and fires for the last two.
    const int lastTurn = loops ? static_cast<int>(std::floor(to / node.length)) : 0;
    const unsigned entry = entries;
    for (int turn = 0; turn != lastTurn + step; turn += step) {
        for (std::size_t i = 0; i < events.size(); ++i) {
            const Clip::Event& event = events[step > 0 ? i : events.size() - 1 - i];
            const float at = event.time + static_cast<float>(turn) * node.length;
            // The start is left out and the end included, so an event on the border of two frames
            // fires once. Only the first call after an entry includes the start, for events at
            // time 0.
            const bool passed = step > 0 ? from < at && at <= to : to <= at && at < from;
            if (!passed && !(includeFrom && at == from)) continue;
            Guarded(event.action);
            if (entry != entries) return false;
        }
    }
    return true;
}

void Animator::Pose() {
    const Node& node = *current;
    const Clip& clip = node.state.clip;
    // At an entry with a blend the weight is 0, so the properties keep the values they had;
    // without one they jump to the clip.
    const float weight =
        node.state.blend > 0 ? glm::smoothstep(0.0f, node.state.blend, sinceEntry) : 1;
    for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
        const Clip::Track& track = clip.tracks[i];
        track.property.set(Lerp(node.bindings[i].atEntry, track.curve.Evaluate(time), weight));
    }
    // Runs after the tracks and gets no weight, so what it writes isn't blended and wins over a
    // track on the same property.
    if (clip.sample) clip.sample(time);
}

}  // namespace brinvale
