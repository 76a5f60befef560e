#pragma once

#include <functional>
#include <string>

namespace brinvale {

class SceneObject;

/// A live fish in a place of a duel's screen, made by whoever can show one.
struct DuelFishSlot {
    /// A transparent fish is one that its player has not caught yet.
    std::function<void(const std::string& name, const std::string& location, bool transparent)>
        show;
    std::function<void(float seconds)> destroyAfter;
};
using DuelFishMaker = std::function<DuelFishSlot(SceneObject& place)>;

}  // namespace brinvale
