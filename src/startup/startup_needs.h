#pragma once

#include <type_traits>

namespace brinvale {

struct AccountData;
struct ConnectionData;
struct FoundationData;
struct SODuelFound;
struct StartupData;
struct WorldMapData;

/// What the loading sequence, the downloads and the connection pop-ups read and write of the game's
/// data, each part by reference. It is copied, never kept by reference.
struct StartupNeeds {
    /// From the whole of the game's data, in a scene or a test.
    template <class All>
    requires(!std::is_same_v<std::remove_const_t<All>, StartupNeeds>) StartupNeeds(All& all)
        : foundation(all.foundation),
          connection(all.connection),
          startup(all.startup),
          account(all.account),
          worldmap(all.worldmap),
          duelFound(all.duels.duelFound) {}

    FoundationData& foundation;
    ConnectionData& connection;
    StartupData& startup;
    AccountData& account;
    WorldMapData& worldmap;
    SODuelFound& duelFound;
};

}  // namespace brinvale
