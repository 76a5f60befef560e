#pragma once

#include <type_traits>

namespace brinvale {

struct AccountData;
struct CurrenciesData;
struct FoundationData;
struct MetaData;
struct TownData;
struct WorldMapData;
class GameEvent;

/// What the town reads and writes of the game's data, each part by reference. It is copied, never
/// kept by reference. Each file includes the headers of the parts that it uses.
struct TownNeeds {
    /// From the whole of the game's data, in a scene or a test.
    template <class All>
    requires(!std::is_same_v<std::remove_const_t<All>, TownNeeds>) TownNeeds(All& all)
        : foundation(all.foundation),
          account(all.account),
          currencies(all.currencies),
          town(all.town),
          meta(all.meta),
          worldmap(all.worldmap),
          openGoldStore(all.shop.openGoldStore) {}

    FoundationData& foundation;
    /// The player's name, for Herb to greet.
    AccountData& account;
    CurrenciesData& currencies;
    TownData& town;
    MetaData& meta;
    /// The lab's list, for the upgrades that ask for a catch.
    WorldMapData& worldmap;
    /// Opens the scene's gold store.
    GameEvent& openGoldStore;
};

}  // namespace brinvale
