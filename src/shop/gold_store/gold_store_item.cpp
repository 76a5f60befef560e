/*
 * Fills a tile from an offer and an optional sale percentage, and keeps the order that a click
 * passes to the callback.
 */
#include "shop/gold_store/gold_store_item.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "foundations/foundation_data.h"
#include "foundations/kit/kit.h"
#include "foundations/text/number_formater.h"

namespace brinvale {

int WithSaleExtra(int amount, int percent) {
    constexpr float most = 2e9f;
    // The product is taken in 64 bits, where two large ints can't overflow, and the clamp keeps
    // the extra within int range for rounding. 250 with 5 percent gives 12.5, which rounds to the
    // even 12, so the total is 262.
    const float extra = static_cast<float>(std::int64_t{amount} * percent) * 0.01f;
    const std::int64_t total = std::int64_t{amount} + RoundToInt(std::clamp(extra, -most, most));
    // A percentage below -100 would make the total negative; it ends at 0.
    return static_cast<int>(std::clamp<std::int64_t>(total, 0, INT32_MAX));
}

void GoldStoreItem::Display(const Item& item) {
    const auto& [offer, salePercent] = item;
    const std::string amount =
        NumberFormater::Format(WithSaleExtra(offer.gold, salePercent.value_or(0)));
    const std::string gold =
        ui::DataOf(Object()).language.GetTranslation(DictionaryKeys::gold_store_item_fish_gold_lbl);
    order = {offer.productId, fmt::format("{} {}", amount, gold), offer.price};

    Object().name = offer.productId;
    config.tile.title.SetText(order.title);
    config.price.SetText(offer.price);
    config.realAmount.Object().SetActive(salePercent.has_value());
    // What the offer gives without the sale, struck through as a price that was.
    config.realAmount.SetText(fmt::format("<s>{}</s>", offer.gold));
    config.extraValue.object.SetActive(offer.extraValue != 0);
    config.extraValue.text.SetText(fmt::format("{}%", offer.extraValue));

    Resources& resources = GetEngine().resources;
    // The picture is looked up by the amount without the sale, so 500 asks for gold_500 whatever
    // the percentage. Amounts with no picture of their own get the plain gold icon.
    const SpritePtr illustration =
        resources.FindSprite(fmt::format("GoldStore/gold_{}", offer.gold));
    config.tile.showcase.Show(illustration ? illustration : resources.GetSprite("icons/gold"));
}

}  // namespace brinvale
