#pragma once

#include <type_traits>

namespace brinvale {

struct AccountData;
struct ConnectionData;
struct CurrenciesData;
struct FishingData;
struct FoundationData;
struct ShopData;
struct StartupData;
struct TownData;
struct WorldMapData;

/// What the shop reads and writes of the game's data, each part by reference. It is copied, never
/// kept by reference. Each file includes the headers of the parts that it uses, so a change to one
/// part rebuilds only the files that use it.
struct ShopNeeds {
    /// From the whole of the game's data, in a scene or a test.
    template <class All>
    requires(!std::is_same_v<std::remove_const_t<All>, ShopNeeds>) ShopNeeds(All& all)
        : foundation(all.foundation),
          connection(all.connection),
          startup(all.startup),
          currencies(all.currencies),
          shop(all.shop),
          account(all.account),
          fishing(all.fishing),
          worldmap(all.worldmap),
          town(all.town) {}

    FoundationData& foundation;
    ConnectionData& connection;
    StartupData& startup;
    CurrenciesData& currencies;
    ShopData& shop;
    AccountData& account;
    FishingData& fishing;
    WorldMapData& worldmap;
    TownData& town;
};

}  // namespace brinvale
