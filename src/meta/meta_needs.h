#pragma once

#include <type_traits>

namespace brinvale {

struct AccountData;
struct CurrenciesData;
struct FoundationData;
struct MetaData;
struct StartupData;
struct WorldMapData;

/// What orders, the golden machine, competitions and records read and write of the game's data,
/// each part by reference. It is copied, never kept by reference.
struct MetaNeeds {
    /// From the whole of the game's data, in a scene or a test.
    template <class All>
    requires(!std::is_same_v<std::remove_const_t<All>, MetaNeeds>) MetaNeeds(All& all)
        : foundation(all.foundation),
          startup(all.startup),
          currencies(all.currencies),
          account(all.account),
          worldmap(all.worldmap),
          meta(all.meta) {}

    FoundationData& foundation;
    StartupData& startup;
    CurrenciesData& currencies;
    AccountData& account;
    WorldMapData& worldmap;
    MetaData& meta;
};

}  // namespace brinvale
