#pragma once

#include <utility>
#include <vector>

#include "engine/world/drawable.h"

namespace brinvale {

class MeshRenderer;

/// The dark that the new-buildings tutorial lays over the town: a disc in front of the camera,
/// wider than all it sees, drawn among the see-through things at its sorting order. Its colour is
/// `material.color`.
class MapVeil : public QuadRenderer {
public:
    /// Above the buildings' usual order, below the one that lifts a building over it.
    static constexpr int veilSortingOrder = 22;

    MapVeil();
    void AddQuads(QuadBatch& batch) const override;
};

/// Stands a building above the veil while its sorting order is above the veil's. Its solid meshes
/// are drawn before anything see-through, so each gets a see-through twin, drawn after the veil,
/// that paints again only what the camera sees of the building; its own see-through parts are
/// drawn after the twins.
class BuildingAboveVeil : public Component {
public:
    void SetSortingOrder(int order);
    /// Each drawn while the building stands above the veil.
    const std::vector<MeshRenderer*>& Twins() const { return twins; }

private:
    void MakeTwins();

    bool made = false;
    std::vector<MeshRenderer*> twins;
    /// With the order each had.
    std::vector<std::pair<MeshRenderer*, int>> seeThrough;
};

}  // namespace brinvale
