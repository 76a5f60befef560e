/*
 * Each kind of goods has a component that shows one catalogue item on a tile and sells it. The
 * common base keeps the shop context, the tile's widgets and the gold button, and a derived class
 * adds its item and the method its button calls. The build functions create a tile without goods,
 * so a display call must follow before a press means anything. Displaying again replaces the
 * stored item, which lets a tile be reused.
 */
#pragma once

#include "engine/core/component.h"
#include "model/currencies/currencies.h"
#include "model/shop/shop_items.h"
#include "shop/goods/offer_tile.h"
#include "shop/screen/shop_context.h"

namespace brinvale {

class LanguageDictionaryDefinition;

/// One offer of the catalogue. It is named after its goods.
class ShopTile : public Component {
public:
    // Classes without further widgets inherit the constructor and take this as it is. The bait
    // tile nests it in its own Config.
    struct Config {
        ShopContext shop;
        ui::OfferTileWidget tile;
        ui::ButtonWidget goldPrice;
    };
    explicit ShopTile(Config config)
        : shop(config.shop), tile(config.tile), goldPrice(config.goldPrice) {}

protected:
    const LanguageDictionaryDefinition& Language() const;
    /// When it does not, the player is sent to the gold store.
    bool GoldCovers(unsigned price) const;

    ShopContext shop;
    ui::OfferTileWidget tile;
    ui::ButtonWidget goldPrice;
};

// The only tile with two prices: its bucks button stands beside the gold button of the base.
class BaitShopItemDisplayer : public ShopTile {
public:
    struct Config {
        ShopTile::Config common;
        ui::ButtonWidget bucksPrice;
        Text& legendaryChance;
    };
    explicit BaitShopItemDisplayer(Config config)
        : ShopTile(config.common),
          bucksPrice(config.bucksPrice),
          legendaryChance(config.legendaryChance) {}

    void Display(const BaitShopItem& baitItem);
    /// Missing bucks are offered for gold.
    void BuyWithBucks();
    void BuyWithGold();

private:
    // The first name identifies the bait to the server, the second is the one the checkout
    // receives.
    void Buy(const std::string& baitName, const std::string& shownName, Currencies currency);

    ui::ButtonWidget bucksPrice;
    Text& legendaryChance;
    BaitShopItem item;
    // Kept from the last display for the checkout. For a location bait it holds the translated
    // location, not a fish.
    std::string translatedName;
};

// Sells two kinds of goods, and the overload of Display called last decides which.
class BucksCrystalsItemDisplayer : public ShopTile {
public:
    using ShopTile::ShopTile;

    void Display(const BucksShopItem& item);
    void Display(const CrystalsShopItem& item);
    void BuyBucksOrCrystals();

private:
    void Show(DictionaryKeys titleFormat, std::string_view folder, std::string_view goods);

    // These three are written together by Display and must describe the same offer, since the
    // purchase reads nothing else about it.
    ShopPurchaseType type = ShopPurchaseType::bucks;
    unsigned amount = 0;
    unsigned gold = 0;
};

class BoosterShopItemDisplayer : public ShopTile {
public:
    using ShopTile::ShopTile;

    void Display(const BoosterShopItem& boosterItem);
    void BuyBooster();

private:
    BoosterShopItem item;
};

class WoodShopItemDisplayer : public ShopTile {
public:
    using ShopTile::ShopTile;

    void SetWoodItemInfo(const WoodShopItem& woodItem, WoodShopVariant woodVariant);
    void GoldButtonPressed();
    void EnableButton();
    void DisableButton();

private:
    WoodShopItem item;
    // Sent to the server as the whole description of the purchase; the stored item only supplies
    // the price to check and the texts.
    WoodShopVariant variant = WoodShopVariant::half;
};

// Each adds an empty tile to a grid.
BaitShopItemDisplayer& BuildBaitTile(SceneObject& grid, const ShopContext& shop);
BucksCrystalsItemDisplayer& BuildBucksTile(SceneObject& grid, const ShopContext& shop);
BucksCrystalsItemDisplayer& BuildCrystalsTile(SceneObject& grid, const ShopContext& shop);
BoosterShopItemDisplayer& BuildBoosterTile(SceneObject& grid, const ShopContext& shop);
WoodShopItemDisplayer& BuildWoodTile(SceneObject& grid, const ShopContext& shop);

}  // namespace brinvale
