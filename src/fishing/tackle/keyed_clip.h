#pragma once

#include <vector>

#include "engine/animation/clip.h"

namespace brinvale {

/// Each row is a time and then one value for each property.
using Poses = std::vector<std::vector<float>>;

/// A clip written as a table of poses.
/// The motion flows through the rows, and slows only where a value turns round or holds.
Clip KeyedClip(const std::vector<Property>& properties, const Poses& poses,
               std::vector<Clip::Event> events = {});

Clip Looped(Clip clip);

}  // namespace brinvale
