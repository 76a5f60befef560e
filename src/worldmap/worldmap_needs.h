#pragma once

#include "model/needs.h"

namespace brinvale {

/// What the world map and the fish list read and write of the game's data.
using WorldMapNeeds = Needs<FoundationData, StartupData, CurrenciesData, ShopData, AccountData,
                            WorldMapData, MetaData>;

}  // namespace brinvale
