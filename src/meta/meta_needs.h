#pragma once

#include "model/needs.h"

namespace brinvale {

/// What orders, the golden machine, competitions and records read and write of the game's data.
using MetaNeeds =
    Needs<FoundationData, StartupData, CurrenciesData, AccountData, WorldMapData, MetaData>;

}  // namespace brinvale
