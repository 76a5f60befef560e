#pragma once

#include <string_view>
#include <vector>

#include "model/currencies/currencies.h"
#include "server/operations/feature_operations.h"

namespace brinvale {

enum class DealType;
enum class PackType;
enum class WoodShopVariant;

struct CurrenciesData;
struct ShopData;
struct FishingData;

/// The parts of the game's data that these replies write.
struct ShopParts {
    explicit ShopParts(GameData& all);

    CurrenciesData& currencies;
    ShopData& shop;
    FishingData& fishing;
};

/// The shop: its catalogue, purchases, deals, packs and the exchange of missing currency.
class ShopOperations : public OperationsOn<ShopParts> {
public:
    using OperationsOn::OperationsOn;

    void ShopItems();
    void ShopBuyBait(std::string_view baitName, Currencies currency);
    void ShopBuyBucks(int amount);
    void ShopBuyCrystals(int amount);
    void ShopBuyBooster(std::string_view boosterName);
    void ShopBuyDeal(DealType deal);
    void ShopBuyWood(WoodShopVariant variant);
    /// Asks what the missing amounts cost in gold; the confirmation buys them at that price.
    void CurrenyExchange(const std::vector<MissingCurrency>& missing);
    void CurrencyExchange_Confirmation(const std::vector<MissingCurrency>& missing, int gold);
    void PackContents(PackType pack);
};

}  // namespace brinvale
