#pragma once

#include <vector>

namespace brinvale {

class GameEventListener;

/// An announcement that any part of the game can raise and any scene can listen to.
class GameEvent {
public:
    GameEvent() = default;
    GameEvent(const GameEvent&) = delete;
    GameEvent& operator=(const GameEvent&) = delete;

    /// Walks the live list: a listener added meanwhile is called too, and one that removes itself
    /// makes the next miss this raise.
    void Raise() const;
    void SuscribeEventListener(GameEventListener& listener);
    void UnsuscribeEventListener(GameEventListener& listener);

private:
    std::vector<GameEventListener*> listeners;
};

/// For events that a component may be configured without.
inline void RaiseIfSet(const GameEvent* event) {
    if (event) event->Raise();
}

}  // namespace brinvale
