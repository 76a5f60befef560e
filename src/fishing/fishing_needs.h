#pragma once

#include "model/needs.h"

namespace brinvale {

/// What fishing reads and writes of the game's data.
using FishingNeeds = Needs<FoundationData, ConnectionData, StartupData, CurrenciesData, ShopData,
                           AccountData, FishingData, WorldMapData, TownData>;

}  // namespace brinvale
