/*
 * Fills the shop's tiles from catalogue items and turns a press on a price into a purchase.
 * Displaying an item stores what a later press will need, so a tile has to be filled before it can
 * sell. A gold purchase first checks the price against the player's gold, then describes itself to
 * the checkout and last sends its request to the server. Bait can also be paid for in bucks, where
 * a shortfall goes through the currency exchanger before the same two closing steps.
 */
#include "shop/tiles/shop_tiles.h"

#include "economy/currency/currencies_exchanger.h"
#include "economy/goods/bait_names.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundations/foundation_data.h"
#include "foundations/text/number_formater.h"
#include "model/currencies/currencies_data.h"
#include "model/worldmap/worldmap_data.h"
#include "server/operations/shop.h"
#include "shop/screen/shop_checkout.h"
#include "shop/shop_needs.h"
#include "startup/content/resources_loader.h"

namespace brinvale {
namespace {

using enum DictionaryKeys;

// Takes the amount before and the amount after, with the second in green: 50 and 150 read as 50,
// an arrow, then a green 150.
constexpr char INFO_FORMAT[] = R"({0}  <sprite="arrow" index=0>  <color=#73ce00>{1}</color>)";

std::string Times(std::string_view amount) {
    return fmt::format("×{}", amount);
}

}  // namespace

const LanguageDictionaryDefinition& ShopTile::Language() const {
    return shop.data.foundation.language;
}

// Reads playerGold at the moment of the press. On false the caller must stop without starting the
// checkout or calling the server. The wood tile does not use this, because it checks another gold
// value.
bool ShopTile::GoldCovers(unsigned price) const {
    return shop.checkout.EnsureGold(shop.data.currencies.playerGold.Value, price);
}

// Copies the item, so the tile does not depend on the caller's catalogue entry afterwards. A
// location bait takes its title from the location the player is in right now, so after a change of
// location the tile has to be displayed again.
void BaitShopItemDisplayer::Display(const BaitShopItem& baitItem) {
    item = baitItem;
    Object().name = item.bait_name;
    const bool forAllFish = IsLocationBait(item.bait_name);
    translatedName = Language().GetTranslation(
        forAllFish ? shop.data.worldmap.playerLocationName.Value : FishKeyOfBait(item.bait_name));
    tile.title.SetText(Language().Format(shop_bait_item_title_format, translatedName));
    // Set in both cases because a tile can be filled again: the empty text clears the line that an
    // earlier location bait left behind.
    tile.SetDetail(forAllFish ? Language().Format(shop_bait_for_all_location_fish, translatedName)
                              : "");
    legendaryChance.SetText(Language().Format(shop_bait_item_legendary_chance_format,
                                              NumberFormater::Format(item.legendary_chance)));
    tile.showcase.amount.SetText(Times(std::to_string(item.durability)));
    tile.showcase.Show(shop.resources.GetSprite("bait/" + item.bait_name));

    // A bucks price of 0 means the bait is sold for gold only. The backdrop changes and the bucks
    // button is hidden, while the gold price stays in view in either case.
    tile.showcase.SetBackdrop(item.bucks != 0 ? ui::backdrop::bait : ui::backdrop::gold);
    bucksPrice.object.SetActive(item.bucks != 0);
    bucksPrice.label.SetText(NumberFormater::Format(item.bucks));
    goldPrice.label.SetText(NumberFormater::Format(item.gold));
}

void BaitShopItemDisplayer::BuyWithBucks() {
    Log("Buy with Bucks!!");
    // By value: a new catalogue may put another bait on this tile during the exchange.
    const auto buy = [this, bait = item.bait_name, name = translatedName] {
        Buy(bait, name, Currencies::FishBuck);
    };
    // With 30 bucks held and a price of 100, the exchanger is asked for the missing 70 and
    // receives the purchase as its callback. With 100 or more held, the purchase starts at once.
    // That early return also keeps the unsigned subtraction below from wrapping around.
    const unsigned held = shop.data.currencies.playerBucks.Value;
    if (held >= item.bucks) return buy();
    shop.exchanger.MissingCurrencyCallback(
        *this, {{Currencies::FishBuck, static_cast<int>(item.bucks - held)}}, buy);
}

// The purchase starts within this call, so the tile's own fields can be passed on without the
// copies that the bucks path makes.
void BaitShopItemDisplayer::BuyWithGold() {
    if (GoldCovers(item.gold)) Buy(item.bait_name, translatedName, Currencies::FishGold);
}

// The server gets the bait's internal name and the checkout the translated one. As on the other
// tiles, the checkout begins before the request goes out, so it already knows the purchase when an
// answer comes.
void BaitShopItemDisplayer::Buy(const std::string& baitName, const std::string& shownName,
                                Currencies currency) {
    shop.checkout.Begin({.type = ShopPurchaseType::bait, .name = shownName});
    shop.server.ShopBuyBait(baitName, currency);
}

// The two overloads store their item in the same three fields. The type set here later decides
// which server call a press makes.
void BucksCrystalsItemDisplayer::Display(const BucksShopItem& item) {
    type = ShopPurchaseType::bucks;
    amount = item.bucks;
    gold = item.gold;
    Show(shop_bucks_title_format, "Shop/Bucks/", "bucks");
}

void BucksCrystalsItemDisplayer::Display(const CrystalsShopItem& item) {
    type = ShopPurchaseType::crystals;
    amount = item.crystals;
    gold = item.gold;
    Show(shop_crystals_title_format, "Shop/Crystals/", "crystals");
}

// Needs amount and gold to be set already. The object name comes first because the sprite path is
// built from it: 500 bucks give "bucks_500" and the sprite "Shop/Bucks/bucks_500". The name takes
// the plain number, and only the visible texts are grouped.
void BucksCrystalsItemDisplayer::Show(DictionaryKeys titleFormat, std::string_view folder,
                                      std::string_view goods) {
    Object().name = fmt::format("{}_{}", goods, amount);
    tile.title.SetText(Language().Format(titleFormat, NumberFormater::Grouped(amount)));
    goldPrice.label.SetText(NumberFormater::Grouped(gold));
    tile.showcase.Show(GetEngine().resources.FindSprite(std::string(folder) + Object().name));
}

void BucksCrystalsItemDisplayer::BuyBucksOrCrystals() {
    if (!GoldCovers(gold)) return;
    shop.checkout.Begin(
        {.type = type, .amount = amount, .flyingCurrencyOrigin = tile.showcase.object});
    // Whatever is not crystals is bought as bucks, so a third kind of goods would need its own
    // branch here.
    if (type == ShopPurchaseType::crystals) {
        shop.server.ShopBuyCrystals(static_cast<int>(amount));
    } else {
        shop.server.ShopBuyBucks(static_cast<int>(amount));
    }
}

// One name serves as object name, translation key and sprite name. A booster called "net" would
// need the keys "net" and "net_desc" and the sprite "Shop/Boosters/net".
void BoosterShopItemDisplayer::Display(const BoosterShopItem& boosterItem) {
    item = boosterItem;
    Object().name = item.booster_name;
    tile.title.SetText(Language().GetTranslation(item.booster_name));
    tile.SetDetail(Language().GetTranslation(item.booster_name + "_desc"));
    tile.showcase.amount.SetText(Times(NumberFormater::Format(item.durability)));
    tile.showcase.Show(GetEngine().resources.FindSprite("Shop/Boosters/" + item.booster_name));
    goldPrice.label.SetText(NumberFormater::Format(item.gold));
}

void BoosterShopItemDisplayer::BuyBooster() {
    if (!GoldCovers(item.gold)) return;
    shop.checkout.Begin({.type = ShopPurchaseType::booster,
                         .name = Language().GetTranslation(item.booster_name),
                         .amount = item.durability});
    shop.server.ShopBuyBooster(item.booster_name);
}

// The variant picks the name, title and picture, while the item supplies the amounts and the
// price. The caller has to pass a matching pair, as nothing here compares them.
void WoodShopItemDisplayer::SetWoodItemInfo(const WoodShopItem& woodItem,
                                            WoodShopVariant woodVariant) {
    item = woodItem;
    variant = woodVariant;
    const bool full = variant == WoodShopVariant::full;
    Object().name = full ? "wood_full" : "wood_half";
    tile.title.SetText(
        Language().GetTranslation(full ? shop_wood_full_title : shop_wood_half_title));
    tile.SetDetail(
        Format(INFO_FORMAT, NumberFormater::Format(item.from), NumberFormater::Format(item.to)));
    tile.showcase.Show(
        GetEngine().resources.GetSprite(full ? "currencys/wood_4" : "currencys/wood_2"));
    goldPrice.label.SetText(NumberFormater::Format(item.gold));
}

void WoodShopItemDisplayer::GoldButtonPressed() {
    // Checks instantPlayerGold where the other tiles check playerGold, which is why it calls
    // EnsureGold directly and not through GoldCovers.
    const unsigned gold = shop.data.currencies.instantPlayerGold.Value;
    Log("instantPlayerGold.Value: {}", gold);
    Log("myItem.gold: {}", item.gold);
    if (!shop.checkout.EnsureGold(gold, item.gold)) return;

    Log("Callback wood nooow!!");
    shop.checkout.Begin({.type = ShopPurchaseType::wood,
                         .woodVariant = variant,
                         .flyingCurrencyOrigin = tile.showcase.object});
    shop.server.ShopBuyWood(variant);
}

// Filling the tile does not touch this state, so a disabled button stays disabled through a new
// item until this is called.
void WoodShopItemDisplayer::EnableButton() {
    goldPrice.button.SetInteractable(true);
}

void WoodShopItemDisplayer::DisableButton() {
    goldPrice.button.SetInteractable(false);
}

}  // namespace brinvale
