#pragma once

#include "engine/core/scene_object.h"
#include "foundations/data/game_event.h"

#include <functional>

namespace brinvale {

/// Forwards an event to a handler for as long as its object is active.
class GameEventListener : public Component {
public:
    GameEventListener(GameEvent& gameEvent, std::function<void()> action);

    void OnEventRaised() const;

private:
    void OnEnable() override { gameEvent.SuscribeEventListener(*this); }
    void OnDisable() override { gameEvent.UnsuscribeEventListener(*this); }

    GameEvent& gameEvent;
    std::function<void()> action;
};

/// Heard while `object` is active. A window that an event opens is inactive until then, so it
/// listens on an object that stays active.
GameEventListener& Listen(GameEvent& event, SceneObject& object, std::function<void()> action);

/// `Listen(events.onFloatLandedOnWater, splash, &WaterSplash::ShowSplash)`: heard while the
/// component's object is active. Further arguments are handed to the method.
template <class T, class Method, class... Args>
requires std::is_member_function_pointer_v<Method> GameEventListener& Listen(GameEvent& event,
                                                                             T& component,
                                                                             Method method,
                                                                             Args... args) {
    return Listen(event, component.Object(),
                  [&component, method, args...] { (component.*method)(args...); });
}

/// Raises `to` whenever `from` is raised.
GameEventListener& Relay(GameEvent& from, SceneObject& object, const GameEvent& to);

/// Lets several events share one animation event, told apart by an index.
class GameEventTriggerer : public Component {
public:
    GameEventTriggerer(const GameEvent* gameEvent, int eventIndex)
        : gameEvent(gameEvent), eventIndex(eventIndex) {}

    void TriggerEvent(int index) const {
        if (index == eventIndex) RaiseIfSet(gameEvent);
    }

private:
    const GameEvent* gameEvent;
    int eventIndex;
};

}  // namespace brinvale
