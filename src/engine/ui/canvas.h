#pragma once

#include "engine/core/component.h"
#include "engine/maths/maths.h"

#include <cstdint>

namespace brinvale {

/// The root of an interface. It covers the screen, and world positions under it are screen pixels
/// with y up. Inside another canvas it keeps its rectangle and only gives its part a sort order.
class Canvas : public Component {
public:
    struct Config {
        /// Higher is nearer. Among equals, the one enabled last is in front.
        int sortOrder = 0;
        /// Screen pixels per unit.
        float scaleFactor = 1;
    };
    Canvas() : Canvas(Config{}) {}
    explicit Canvas(Config config);

    /// The outermost canvas around an object, or null.
    static Canvas* RootOf(const SceneObject& object);

    float ScaleFactor() const;
    int SortOrder() const { return sortOrder; }
    void SetSortOrder(int value);

    /// Its topmost object that takes touches at a screen point, or null. `ignoredLayers` has a bit
    /// for each layer.
    SceneObject* ObjectAt(Vector2 point, std::uint32_t ignoredLayers = 0) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    int sortOrder;
};

}  // namespace brinvale
