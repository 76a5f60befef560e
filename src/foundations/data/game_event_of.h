#pragma once

#include <type_traits>
#include <utility>

#include "foundations/data/listen.h"

namespace brinvale {

/// An event about one thing, the building collected say, which it hands to every listener that
/// asks for it. Listeners that do not ask hear it as a plain event.
template <class Subject>
class GameEventOf : public GameEvent {
public:
    void Raise(const Subject& subject) const {
        const Subject* outer = std::exchange(raising, &subject);
        GameEvent::Raise();
        raising = outer;
    }

    /// The thing of the raise under way; none while no raise is, or for a raise as a plain event.
    const Subject* Raising() const { return raising; }

private:
    mutable const Subject* raising = nullptr;
};

/// Heard while `object` is active, with the event's subject.
template <class Subject>
GameEventListener& Listen(GameEventOf<Subject>& event, SceneObject& object,
                          std::type_identity_t<std::function<void(const Subject&)>> action) {
    return Listen(static_cast<GameEvent&>(event), object, [&event, action = std::move(action)] {
        if (const Subject* subject = event.Raising()) action(*subject);
    });
}

/// `Listen(town.onBuildingLootCollected, bubbles, &Bubbles::Collected)`, where `Collected` takes
/// the building.
template <class Subject, class T, class Method>
requires std::is_invocable_v<Method, T&, const Subject&> GameEventListener& Listen(
    GameEventOf<Subject>& event, T& component, Method method) {
    return Listen(event, component.Object(),
                  [&component, method](const Subject& subject) { (component.*method)(subject); });
}

}  // namespace brinvale
