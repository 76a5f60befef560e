/*
 * Calls subscribed listeners in the order they joined, and puts listeners on scene objects, where
 * each runs an action when its event is raised.
 */
#include "foundations/data/game_event.h"

#include "engine/core/log.h"
#include "foundations/data/listen.h"

namespace brinvale {

void GameEvent::Raise() const {
    // An index stays valid when a listener's action makes the vector grow, where an iterator might
    // not.
    for (std::size_t i = 0; i < listeners.size(); ++i) listeners[i]->OnEventRaised();
}

void GameEvent::SuscribeEventListener(GameEventListener& listener) {
    // A second subscription is ignored, so one raise does not call a listener twice.
    if (std::ranges::find(listeners, &listener) == listeners.end()) listeners.push_back(&listener);
}

void GameEvent::UnsuscribeEventListener(GameEventListener& listener) {
    std::erase(listeners, &listener);
}

GameEventListener::GameEventListener(GameEvent& gameEvent, std::function<void()> action)
    : gameEvent(gameEvent), action(std::move(action)) {}

void GameEventListener::OnEventRaised() const {
    Guarded(action);
}

GameEventListener& Listen(GameEvent& event, SceneObject& object, std::function<void()> action) {
    return object.Add<GameEventListener>(event, std::move(action));
}

GameEventListener& Relay(GameEvent& from, SceneObject& object, const GameEvent& to) {
    // Holds a reference, so the target event must outlive the listener.
    return Listen(from, object, [&to] { to.Raise(); });
}

}  // namespace brinvale
