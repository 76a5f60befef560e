#pragma once

#include "foundations/foundation_data.h"
#include "model/account/account_data.h"
#include "model/currencies/currencies_data.h"
#include "model/duels/duels_data.h"
#include "model/fishing/fishing_data.h"
#include "model/meta/meta_data.h"
#include "model/shop/shop_data.h"
#include "model/startup/startup_data.h"
#include "model/town/town_data.h"
#include "model/worldmap/worldmap_data.h"

namespace brinvale {

/// Every asset, variable and event that the server writes or that two features share. It outlives
/// every scene, and a restart too.
struct GameData {
    GameData();
    ~GameData();
    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    FoundationData foundation;
    ConnectionData connection;
    StartupData startup;
    CurrenciesData currencies;
    ShopData shop;
    AccountData account;
    FishingData fishing;
    WorldMapData worldmap;
    DuelsData duels;
    TownData town;
    MetaData meta;
};

}  // namespace brinvale
