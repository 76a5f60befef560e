#pragma once

#include <map>

#include "bake/common/model.h"

namespace brinvale::bake {

/// The token of each currency by its name: about 1 across, centred, its face towards -z.
std::map<std::string, Model> BuildTokens();

}  // namespace brinvale::bake
