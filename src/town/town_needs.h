#pragma once

#include "model/needs.h"

namespace brinvale {

/// What the town reads and writes of the game's data.
using TownNeeds = Needs<FoundationData, AccountData, CurrenciesData, TownData, MetaData,
                        WorldMapData, OpenGoldStore>;

}  // namespace brinvale
