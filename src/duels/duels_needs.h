#pragma once

#include <type_traits>

namespace brinvale {

struct AccountData;
struct ConnectionData;
struct CurrenciesData;
struct DuelsData;
struct FishingData;
struct FoundationData;
struct ShopData;
struct StartupData;
struct WorldMapData;

/// What the duels read and write of the game's data, each part by reference. It is copied, never
/// kept by reference. Each file includes the headers of the parts that it uses.
struct DuelsNeeds {
    /// From the whole of the game's data, in a scene or a test.
    template <class All>
    requires(!std::is_same_v<std::remove_const_t<All>, DuelsNeeds>) DuelsNeeds(All& all)
        : foundation(all.foundation),
          connection(all.connection),
          startup(all.startup),
          currencies(all.currencies),
          shop(all.shop),
          account(all.account),
          fishing(all.fishing),
          worldmap(all.worldmap),
          duels(all.duels) {}

    FoundationData& foundation;
    ConnectionData& connection;
    StartupData& startup;
    CurrenciesData& currencies;
    ShopData& shop;
    AccountData& account;
    FishingData& fishing;
    WorldMapData& worldmap;
    DuelsData& duels;
};

}  // namespace brinvale
