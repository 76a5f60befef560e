#pragma once

#include <functional>

#include "town/town_needs.h"

namespace brinvale {

class Camera;
class Herb;
class SceneObject;
class TouchInput;
struct Economy;
struct TownSignals;

/// Herb at the order board, his reward bubble on the bubbles' canvas, and his walk to the
/// restaurant. A tap on him or on his bubble goes through `touch`; `orderCollect` sends
/// `order_collect`.
Herb* BuildHerb(SceneObject& ground, SceneObject& bubbles, const TownNeeds& data,
                const Economy& economy, TownSignals& signals, Camera& camera, TouchInput& touch,
                std::function<void()> orderCollect);

}  // namespace brinvale
