#pragma once

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "services/store/store_back_end.h"

namespace brinvale {

class LanguageDictionaryDefinition;

struct PurchaseResult {
    std::string productId;
    PurchaseOutcome outcome;
};

/// Sells for real money, one purchase at a time. It grants nothing: goods come from the server.
class StoreManager : public Component {
public:
    struct Config {
        const LanguageDictionaryDefinition& language;
        /// On the same object. Without one, nothing is sold and no purchase succeeds.
        StoreBackEnd* backEnd = nullptr;
    };
    explicit StoreManager(Config config) : config(config) {}

    const StoreCatalogue& Catalogue() const { return catalogue; }
    bool IsLoadingCatalogue() const { return loading; }
    std::string Label() const { return config.backEnd ? config.backEnd->Label() : ""; }

    /// Asks for the catalogue, unless it is known or on its way.
    void LoadCatalogue();
    /// Answered once by `onPurchaseEnded`, perhaps inside the call. An order that is placed while
    /// another is under way is cancelled.
    void Buy(const StoreOrder& order);

    Signal<> onCatalogueLoaded;
    Signal<const PurchaseResult&> onPurchaseEnded;

private:
    void Attempt(const StoreOrder& order);
    void OfferRetry(const StoreOrder& order);
    void End(const StoreOrder& order, PurchaseOutcome outcome);

    Config config;
    StoreCatalogue catalogue;
    bool loading = false;
    bool buying = false;
};

}  // namespace brinvale
