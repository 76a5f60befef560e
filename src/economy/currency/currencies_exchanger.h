#pragma once

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "foundations/data/variable.h"
#include "model/currencies/currencies.h"

#include <functional>
#include <string>
#include <vector>

namespace brinvale {

class LanguageDictionaryDefinition;
class SimpleDialogData;
struct CurrenciesData;
struct FoundationData;

/// What an exchange asks of the server and of the scene, handed in by the scenes.
struct ExchangeCalls {
    /// Asks the gold price of what is missing.
    std::function<void(const std::vector<MissingCurrency>&)> askPrice;
    /// Buys what is missing for that price.
    std::function<void(const std::vector<MissingCurrency>&, int gold)> buy;
    /// Opens the scene's gold store, for a player with too little gold.
    std::function<void()> openGoldStore;
};

/// Lets the player pay in gold for the bucks, crystals or wood that an operation lacks, and then
/// runs that operation. It outlives scenes; a new one replaces the old.
class CurrenciesExchanger : public Component {
public:
    using ActionToPerform = std::function<void()>;

    struct Config {
        const UintVariable& playerGold;
        SimpleDialogData& simpleDialog;
        const LanguageDictionaryDefinition& currentLanguage;
        const IntVariable& calculatedGoldPrice;
        ExchangeCalls calls;
    };
    explicit CurrenciesExchanger(Config config) : config(config) {}

    /// Replaces any exchange in progress. The exchange and its callbacks end with `caller`.
    void MissingCurrencyCallback(const Tracked& caller, std::vector<MissingCurrency> missing,
                                 ActionToPerform action, ActionToPerform goldStoreOpening = {});
    void ShowBuyMissingCurrencyPopUp();
    void ConfirmBuyingMissingCurrency();
    void PerformMissingCurrencyAction();

    /// True while a price or a confirmed exchange waits for its reply: a purchase made meanwhile
    /// would spend the gold that the exchange counts on.
    Signal<bool> onAwaitingReply;

private:
    void OnCreate() override;
    void Await(bool& reply);
    /// Whether the reply was awaited.
    bool Received(bool& reply);
    std::string NameOfCurrency(Currencies currency) const;
    std::string Message() const;

    Config config;
    bool waitingGoldPriceForBuyMissingCurrency = false;
    bool waitingConfirmationToPerformAction = false;
    Handle<const Tracked> asker;
    ActionToPerform actionToPerform;
    ActionToPerform customGoldStoreOpening;
    std::vector<MissingCurrency> missingCurrencies;
};

CurrenciesExchanger& BuildCurrenciesExchanger(SceneObject& scene, CurrenciesData& currencies,
                                              FoundationData& foundation, ExchangeCalls calls);

}  // namespace brinvale
