#pragma once

#include <array>
#include <vector>

#include "bake/common/model.h"

namespace brinvale::bake {

constexpr int spineBones = 8;

/// The nodes that move a fish.
struct Skeleton {
    /// A chain from the snout to the tail, one unit long.
    std::array<int, spineBones> spine;
    int jaw;
    std::array<int, 2> paddles;
    glm::vec3 snout;
    /// Whether the paddles beat as a ray's wings do.
    bool winged;
    /// How many waves run along the body at once: more for an eel.
    float waves;
};

std::vector<Clip> MakeClips(const Skeleton& skeleton);

}  // namespace brinvale::bake
