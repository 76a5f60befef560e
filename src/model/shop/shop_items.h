/*
 * Models the shop's stock as plain wire structs, gathered in `ShopItems`. Baits, bucks, crystals
 * and boosters are lists of any length, while wood is a fixed pair of half and full offers. Deals
 * have a purchase type but no list here, as `SODeals` holds them.
 */
#pragma once

#include <string>
#include <vector>

#include "foundations/data/variable.h"
#include "model/wire.h"

namespace brinvale {

enum class ShopPurchaseType { deal, bait, bucks, crystals, booster, wood };
using PurchaseTypeVariable = Variable<ShopPurchaseType>;
using PurchaseTypeReference = Reference<ShopPurchaseType>;

enum class WoodShopVariant { half, full };

struct BaitShopItem {
    WIRE(std::string, bait_name);
    WIRE(std::string, location);
    WIRE(unsigned, durability);
    WIRE(unsigned, legendary_chance);
    // Unsigned, as are the other amounts outside wood: subtracting a larger number wraps round
    // instead of going negative, so compare before subtracting.
    WIRE(unsigned, bucks);
    WIRE(unsigned, gold);
};

struct BucksShopItem {
    WIRE(unsigned, bucks);
    WIRE(unsigned, gold);
};

struct CrystalsShopItem {
    WIRE(unsigned, crystals);
    WIRE(unsigned, gold);
};

struct BoosterShopItem {
    WIRE(std::string, booster_name);
    WIRE(unsigned, durability);
    WIRE(unsigned, gold);
};

/// Fills the wood storage from one amount to another.
struct WoodShopItem {
    WIRE(int, from);
    WIRE(int, to);
    WIRE(int, gold);
};

struct WoodShop {
    WIRE(WoodShopItem, half);
    WIRE(WoodShopItem, full);
};

/// What the shop offers for game currency.
struct ShopItems {
    std::vector<BaitShopItem> baits;
    std::vector<BucksShopItem> bucks;
    std::vector<CrystalsShopItem> crystals;
    std::vector<BoosterShopItem> boosters;
    WoodShop wood;
};

}  // namespace brinvale
