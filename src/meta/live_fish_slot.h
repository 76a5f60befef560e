#pragma once

#include <functional>
#include <string>

namespace brinvale {

class SceneObject;

/// A live fish in a place of a screen, made by whoever can show one.
struct LiveFishSlot {
    /// A dark fish is a silhouette, for one never caught.
    std::function<void(const std::string& name, const std::string& location, bool dark)> show;
    std::function<void(bool shown)> toggle;
};
using LiveFishMaker = std::function<LiveFishSlot(SceneObject& place)>;

}  // namespace brinvale
