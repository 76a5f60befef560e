#pragma once

#include <functional>
#include <string>

namespace brinvale {

class SceneObject;

/// A live fish in a place of the tank's list, made by whoever can show one.
struct TankFishSlot {
    std::function<void(const std::string& name, const std::string& location)> show;
    std::function<void(bool shown)> toggle;
};
using TankFishMaker = std::function<TankFishSlot(SceneObject& place)>;

/// What the town asks of the scene that it stands in.
struct TownLinks {
    /// Sends `order_collect`, for Herb.
    std::function<void()> orderCollect;
    /// Without one, the tank's list shows a drawn fish.
    TankFishMaker tankFish;
};

}  // namespace brinvale
