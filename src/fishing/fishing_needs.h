#pragma once

#include <type_traits>

namespace brinvale {

struct AccountData;
struct ConnectionData;
struct CurrenciesData;
struct DuelsData;
struct SODuelFound;
struct FishingData;
struct FoundationData;
struct ShopData;
struct StartupData;
struct TownData;
struct WorldMapData;

/// What fishing reads and writes of the game's data, each part by reference. It is copied, never
/// kept by reference. Each file includes the headers of the parts that it uses, so a change to one
/// part rebuilds only the files that use it.
struct FishingNeeds {
    /// From the whole of the game's data, in a scene or a test.
    template <class All>
    requires(!std::is_same_v<std::remove_const_t<All>, FishingNeeds>) FishingNeeds(All& all)
        : foundation(all.foundation),
          connection(all.connection),
          startup(all.startup),
          currencies(all.currencies),
          shop(all.shop),
          account(all.account),
          fishing(all.fishing),
          worldmap(all.worldmap),
          duels(all.duels),
          duelFound(all.duels.duelFound),
          town(all.town) {}

    FoundationData& foundation;
    ConnectionData& connection;
    StartupData& startup;
    CurrenciesData& currencies;
    ShopData& shop;
    AccountData& account;
    FishingData& fishing;
    WorldMapData& worldmap;
    DuelsData& duels;
    /// Apart, so that what only asks whether a duel is on needs no other duel data.
    SODuelFound& duelFound;
    TownData& town;
};

}  // namespace brinvale
