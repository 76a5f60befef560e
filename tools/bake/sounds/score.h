#pragma once

#include <map>
#include <string>

#include "bake/sounds/voice.h"

namespace brinvale::bake {

using Voices = std::map<std::string, Voice>;

/// Mixes one row of scores.tsv into a clip, which grows to hold it.
void PlayLine(const Row& line, const Voices& voices, Random& random, Samples& clip);

}  // namespace brinvale::bake
