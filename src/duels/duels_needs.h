#pragma once

#include "model/needs.h"

namespace brinvale {

/// What the duels read and write of the game's data.
using DuelsNeeds = Needs<FoundationData, ConnectionData, CurrenciesData, ShopData, AccountData,
                         FishingData, WorldMapData, DuelsData>;

}  // namespace brinvale
