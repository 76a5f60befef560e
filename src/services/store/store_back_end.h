#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace brinvale {

struct GoldOffer {
    std::string productId;
    int gold = 0;
    /// As the player reads it, with its currency sign.
    std::string price;
    /// In percent; 0 for none.
    int extraValue = 0;
};

/// What can be bought with real money.
struct StoreCatalogue {
    bool IsEmpty() const { return gold.empty() && packPrices.empty(); }

    /// Empty for a size that is not sold.
    std::string PackPrice(const std::string& size) const {
        const auto price = packPrices.find(size);
        return price == packPrices.end() ? "" : price->second;
    }

    std::vector<GoldOffer> gold;
    /// By pack size. The starter pack has two: "starter" and "starter_regular".
    std::map<std::string, std::string> packPrices;
};

struct StoreOrder {
    /// A gold offer's, or the name of a pack type.
    std::string productId;
    /// What the player was shown.
    std::string title;
    std::string price;
};

enum class PurchaseOutcome { Succeeded, Cancelled, Failed };

/// The port to a platform's store. Each call is answered once, on the main thread.
class StoreBackEnd {
public:
    /// A store that cannot be reached gives an empty catalogue.
    virtual void LoadCatalogue(std::function<void(StoreCatalogue)> done) = 0;
    /// Reports success only once the goods have arrived with the player data.
    virtual void Buy(const StoreOrder& order, std::function<void(PurchaseOutcome)> done) = 0;
    /// What screens show to tell a stand-in from a real store, which has no label.
    virtual std::string Label() const = 0;

protected:
    ~StoreBackEnd() = default;
};

}  // namespace brinvale
