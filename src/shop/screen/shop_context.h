#pragma once

#include "shop/shop_needs.h"

namespace brinvale {

class ShopOperations;

class CurrenciesExchanger;
class ResourcesLoader;
class ShopCheckout;
class TokenDelivery;

/// What every tile and panel of the shop works with.
struct ShopContext {
    ShopNeeds data;
    ResourcesLoader& resources;
    ShopCheckout& checkout;
    TokenDelivery& tokens;
    CurrenciesExchanger& exchanger;
    ShopOperations& server;
};

}  // namespace brinvale
