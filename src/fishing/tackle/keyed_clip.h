#pragma once

#include <vector>

#include "engine/animation/clip.h"

namespace brinvale {

/// A clip written as a table of poses. Each row is a time and then one value for each property.
/// The motion flows through the rows, and slows only where a value turns round or holds.
Clip KeyedClip(const std::vector<Property>& properties,
               const std::vector<std::vector<float>>& poses, std::vector<Clip::Event> events = {});

Clip Looped(Clip clip);

}  // namespace brinvale
