#pragma once

namespace brinvale {

class ShopOperations;

class CurrenciesExchanger;
class ResourcesLoader;
class ShopCheckout;
class TokenDelivery;
struct GameData;

/// What every tile and panel of the shop works with.
struct ShopContext {
    GameData& data;
    ResourcesLoader& resources;
    ShopCheckout& checkout;
    TokenDelivery& tokens;
    CurrenciesExchanger& exchanger;
    ShopOperations& server;
};

}  // namespace brinvale
