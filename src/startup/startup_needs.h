#pragma once

#include "model/needs.h"

namespace brinvale {

/// What the loading sequence, the downloads and the connection pop-ups read and write of the game's
/// data.
using StartupNeeds =
    Needs<FoundationData, ConnectionData, StartupData, AccountData, WorldMapData, SODuelFound>;

}  // namespace brinvale
