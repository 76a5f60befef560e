/*
 * Builds the tiles' widgets and connects their price buttons to the components that sell the
 * goods. Tiles with a single gold price share one template, while the bait tile is put together by
 * hand because it has two prices and a tag for the legendary chance. The texts and pictures of the
 * goods are left to the component's display method.
 */
#include "foundations/kit/kit.h"
#include "shop/tiles/shop_tiles.h"

namespace brinvale {
namespace {

using ui::TileShape;

/// A tile with one price, in gold.
template <class Displayer>
Displayer& GoldTile(const ui::OfferTileWidget& tile, const ShopContext& shop,
                    void (Displayer::*buy)()) {
    // The order is fixed: the component needs the button's widget, and the click listener needs
    // the component. Displayer is deduced from the method pointer alone, so the method must be
    // declared in the displayer class itself. An inherited one would deduce the base class.
    const ui::ButtonWidget price = ui::GoldPrice(tile.prices);
    auto& displayer = tile.object.Add<Displayer>({shop, tile, price});
    price.onClick.Add(displayer, buy);
    return displayer;
}

/// Two of them share the width of a tile.
ui::ButtonWidget Compact(const ui::ButtonWidget& price) {
    // Both the row's margins and its first child are changed, so the price must already have its
    // content. The widget is returned so that the call can wrap the one that creates the button.
    price.row.Frame().Place(Placement::Fill({14, 6, 16, 22}));
    price.row.Child(0).Frame().SetSize({66, 66});
    price.label.SetFontSize(theme::shop::compactPriceSize);
    return price;
}

}  // namespace

BaitShopItemDisplayer& BuildBaitTile(SceneObject& grid, const ShopContext& shop) {
    const auto tile = ui::OfferTile(grid, TileShape::Upright, ui::backdrop::bait);
    tile.title.SetFontSize(theme::shop::baitTitleSize);
    // Keeps the icon clear of the top 66 units, where the legendary chance tag goes.
    tile.showcase.icon.Object().Frame().Place(
        Placement::Between({0.1f, 0.03f}, {0.9f, 1}, {.top = 66}));

    SceneObject& tag = ui::Panel(tile.showcase.object, "LegendaryChance", theme::track,
                                 Placement::Top(58, {10, 10, 10, 0}));
    Text& chance =
        ui::Label(tag, "", theme::shop::legendaryChance, Placement::Fill(Insets::Symmetric(22, 2)));

    const auto bucks =
        Compact(ui::PriceButton(tile.prices, "BuyWithBucks", theme::green, "icons/bucks"));
    const auto gold = Compact(ui::GoldPrice(tile.prices));
    // The inner braces fill the part common to all tiles, with gold as its price. The order of the
    // values has to follow the fields of the two Config types.
    auto& bait = tile.object.Add<BaitShopItemDisplayer>({{shop, tile, gold}, bucks, chance});
    bucks.onClick.Add(bait, &BaitShopItemDisplayer::BuyWithBucks);
    gold.onClick.Add(bait, &BaitShopItemDisplayer::BuyWithGold);
    return bait;
}

BucksCrystalsItemDisplayer& BuildBucksTile(SceneObject& grid, const ShopContext& shop) {
    return GoldTile(ui::OfferTile(grid, TileShape::Upright, ui::backdrop::bucks), shop,
                    &BucksCrystalsItemDisplayer::BuyBucksOrCrystals);
}

// Differs from the bucks tile only in its backdrop. The same method sells both, because the goods
// are chosen when the tile is displayed.
BucksCrystalsItemDisplayer& BuildCrystalsTile(SceneObject& grid, const ShopContext& shop) {
    return GoldTile(ui::OfferTile(grid, TileShape::Upright, ui::backdrop::crystals), shop,
                    &BucksCrystalsItemDisplayer::BuyBucksOrCrystals);
}

BoosterShopItemDisplayer& BuildBoosterTile(SceneObject& grid, const ShopContext& shop) {
    return GoldTile(ui::OfferTile(grid, TileShape::Wide, ui::backdrop::booster), shop,
                    &BoosterShopItemDisplayer::BuyBooster);
}

// The detail line is styled before the tile is handed on, as it will hold the amounts before and
// after the purchase.
WoodShopItemDisplayer& BuildWoodTile(SceneObject& grid, const ShopContext& shop) {
    const auto tile = ui::OfferTile(grid, TileShape::Wide, ui::backdrop::wood);
    // The new amount is written in a light green, which needs an outline on white.
    tile.detail.SetFontSize(theme::shop::woodDetailSize);
    tile.detail.SetColor(colors::white);
    tile.detail.SetOutline(theme::navy);
    return GoldTile(tile, shop, &WoodShopItemDisplayer::GoldButtonPressed);
}

}  // namespace brinvale
