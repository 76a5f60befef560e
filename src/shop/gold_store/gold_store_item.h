#pragma once

#include <optional>

#include "engine/core/component.h"
#include "foundations/kit/indicators.h"
#include "services/store/store_back_end.h"
#include "shop/goods/offer_tile.h"

namespace brinvale {

/// An amount with a sale's percentage on top. Halves round to even, as on the server.
int WithSaleExtra(int amount, int percent);

/// One tile of the gold store.
class GoldStoreItem : public Component {
public:
    struct Item {
        GoldOffer offer;
        /// While a sale runs.
        std::optional<int> salePercent;
    };

    struct Config {
        ui::OfferTileWidget tile;
        Text& realAmount;
        ui::TagWidget extraValue;
        Text& price;
        std::function<void(const StoreOrder&)> buyGoldCallback;
    };
    explicit GoldStoreItem(Config config) : config(std::move(config)) {}

    void Display(const Item& item);
    void ButtonClicked() { config.buyGoldCallback(order); }

private:
    Config config;
    StoreOrder order;
};

}  // namespace brinvale
