#pragma once

#include "model/needs.h"

namespace brinvale {

/// What the shop reads and writes of the game's data.
using ShopNeeds = Needs<FoundationData, ConnectionData, StartupData, CurrenciesData, ShopData,
                        AccountData, FishingData, WorldMapData>;

}  // namespace brinvale
