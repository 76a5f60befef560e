#pragma once

#include <type_traits>

namespace brinvale {

struct AccountData;
struct CurrenciesData;
struct FoundationData;
struct MetaData;
struct ShopData;
struct StartupData;
struct WorldMapData;

/// What the world map and the fish list reads and writes of the game's data, each part by
/// reference. It is copied, never kept by reference. Each file includes the headers of the parts
/// that it uses, so a change to one part rebuilds only the files that use it.
struct WorldMapNeeds {
    /// From the whole of the game's data, in a scene or a test.
    template <class All>
    requires(!std::is_same_v<std::remove_const_t<All>, WorldMapNeeds>) WorldMapNeeds(All& all)
        : foundation(all.foundation),
          startup(all.startup),
          currencies(all.currencies),
          shop(all.shop),
          account(all.account),
          worldmap(all.worldmap),
          meta(all.meta) {}

    FoundationData& foundation;
    StartupData& startup;
    CurrenciesData& currencies;
    ShopData& shop;
    AccountData& account;
    WorldMapData& worldmap;
    MetaData& meta;
};

}  // namespace brinvale
