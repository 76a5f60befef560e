#pragma once

#include <type_traits>

namespace brinvale {

class GameEvent;
struct AccountData;
struct ConnectionData;
struct CurrenciesData;
struct DuelsData;
struct FishingData;
struct FoundationData;
struct MetaData;
struct SODuelFound;
struct ShopData;
struct StartupData;
struct TownData;
struct WorldMapData;
/// Names the event that opens the scene's gold store, for a feature that needs nothing else of
/// the shop.
struct OpenGoldStore;

/// One part of the game's data as a feature names it: its member, and where the whole keeps it.
template <class Part>
struct Need;

#define BRINVALE_NEED(Part, Type, member, path)           \
    template <>                                           \
    struct Need<Part> {                                   \
        Type& member;                                     \
        static Type& From(auto& all) { return all.path; } \
    }

BRINVALE_NEED(FoundationData, FoundationData, foundation, foundation);
BRINVALE_NEED(ConnectionData, ConnectionData, connection, connection);
BRINVALE_NEED(StartupData, StartupData, startup, startup);
BRINVALE_NEED(CurrenciesData, CurrenciesData, currencies, currencies);
BRINVALE_NEED(ShopData, ShopData, shop, shop);
BRINVALE_NEED(AccountData, AccountData, account, account);
BRINVALE_NEED(FishingData, FishingData, fishing, fishing);
BRINVALE_NEED(WorldMapData, WorldMapData, worldmap, worldmap);
BRINVALE_NEED(DuelsData, DuelsData, duels, duels);
BRINVALE_NEED(TownData, TownData, town, town);
BRINVALE_NEED(MetaData, MetaData, meta, meta);
/// Apart, for what only asks whether a duel is on and where.
BRINVALE_NEED(SODuelFound, SODuelFound, duelFound, duels.duelFound);
BRINVALE_NEED(OpenGoldStore, GameEvent, openGoldStore, shop.openGoldStore);

#undef BRINVALE_NEED

/// What a feature reads and writes of the game's data, each part by reference and by its own name
/// (`needs.town`). It is copied, never kept by reference. Each file includes the headers of the
/// parts that it uses, and a feature's library links only the parts that its needs name.
template <class... Parts>
struct Needs : Need<Parts>... {
    /// From the whole of the game's data, in a scene or a test.
    template <class All>
    requires(!std::is_base_of_v<Needs, std::remove_const_t<All>>) Needs(All& all)
        : Need<Parts>{Need<Parts>::From(all)}... {}
};

}  // namespace brinvale
