/*
 * Lets a player who lacks some currency buy the rest for gold and then carry on with what they
 * were doing. MissingCurrencyCallback stores the request and asks for a price, the price reply
 * opens a dialog, confirming it sends the purchase, and the purchase reply runs the stored action.
 * One request is held at a time, and a flag for each of the two replies tells an awaited one from
 * a stray.
 */
#include "economy/currency/currencies_exchanger.h"

#include "economy/currency/currency_facts.h"
#include "engine/core/log.h"
#include "foundations/data/listen.h"
#include "foundations/foundation_data.h"
#include "foundations/text/number_formater.h"
#include "model/currencies/currencies_data.h"

namespace brinvale {

void CurrenciesExchanger::OnCreate() {
    Object().KeepAcrossScenes();
}

// A new request replaces the one before, its action included. The caller is tracked, so that the
// later steps can stop once it is gone.
void CurrenciesExchanger::MissingCurrencyCallback(const Tracked& caller,
                                                  std::vector<MissingCurrency> missing,
                                                  ActionToPerform action,
                                                  ActionToPerform goldStoreOpening) {
    asker = caller;
    actionToPerform = std::move(action);
    customGoldStoreOpening = std::move(goldStoreOpening);
    missingCurrencies = std::move(missing);
    config.calls.askPrice(missingCurrencies);
    Await(waitingGoldPriceForBuyMissingCurrency);
}

void CurrenciesExchanger::ShowBuyMissingCurrencyPopUp() {
    Log("I should show the missing currency popup!!!!");
    // Received comes first, so the waiting state is cleared even when the asker no longer exists.
    if (!Received(waitingGoldPriceForBuyMissingCurrency) || !asker) return;

    // The dialog holds this callback, so it goes through a handle and does nothing if the
    // exchanger is gone.
    const auto confirm = [self = Handle(this)] {
        if (self) self->ConfirmBuyingMissingCurrency();
    };
    config.simpleDialog.SetFinishNowOptionDialog(
        config.currentLanguage.GetTranslation(DictionaryKeys::missingcurrency_popup_title),
        Message(), confirm, config.calculatedGoldPrice.Value, false);
}

void CurrenciesExchanger::ConfirmBuyingMissingCurrency() {
    if (!asker) return;
    const int price = config.calculatedGoldPrice.Value;
    // Gold equal to the price is enough: 60 buys at a price of 60, while 59 opens the store.
    // Nothing is bought on that path and the action is not run.
    if (std::cmp_less(config.playerGold.Value, price)) {
        // A copy, here and below: the callback may start the next exchange.
        if (const ActionToPerform opening = customGoldStoreOpening) return opening();
        return config.calls.openGoldStore();
    }
    config.calls.buy(missingCurrencies, price);
    Await(waitingConfirmationToPerformAction);
}

void CurrenciesExchanger::PerformMissingCurrencyAction() {
    if (!Received(waitingConfirmationToPerformAction) || !asker) return;
    if (const ActionToPerform action = actionToPerform) action();
}

void CurrenciesExchanger::Await(bool& reply) {
    reply = true;
    onAwaitingReply.Invoke(true);
}

// Takes the reply at most once: a stray or repeated one returns false and signals nothing.
// Otherwise listeners hear whether the other reply is still awaited.
bool CurrenciesExchanger::Received(bool& reply) {
    if (!std::exchange(reply, false)) return false;
    onAwaitingReply.Invoke(waitingGoldPriceForBuyMissingCurrency ||
                           waitingConfirmationToPerformAction);
    return true;
}

std::string CurrenciesExchanger::NameOfCurrency(Currencies currency) const {
    const auto key = FactsOf(currency).exchangeName;
    // A currency without an exchange name gives an empty text, so its line in the message shows
    // the amount alone.
    return key ? config.currentLanguage.GetTranslation(*key) : "";
}

std::string CurrenciesExchanger::Message() const {
    std::string message =
        config.currentLanguage.GetTranslation(DictionaryKeys::missingcurrency_popup_message) +
        "<br>";
    // Each line brings its own break, which together with the one after the heading leaves an
    // empty line before the list.
    for (const auto& [currency, amount] : missingCurrencies) {
        message +=
            fmt::format("<br>- {} ({})", NameOfCurrency(currency), NumberFormater::Format(amount));
    }
    return message;
}

CurrenciesExchanger& BuildCurrenciesExchanger(SceneObject& scene, CurrenciesData& currencies,
                                              FoundationData& foundation, ExchangeCalls calls) {
    auto& exchanger = scene.AddChild("CurrenciesExchanger")
                          .Add<CurrenciesExchanger>({
                              .playerGold = currencies.playerGold,
                              .simpleDialog = foundation.simpleDialogData,
                              .currentLanguage = foundation.language,
                              .calculatedGoldPrice = currencies.calculatedGoldPrice,
                              .calls = std::move(calls),
                          });
    // The two replies are told apart by their signals: the price opens the dialog, the
    // confirmation runs the action.
    Listen(currencies.onCurrencyExchangeResponseReceived, exchanger,
           &CurrenciesExchanger::ShowBuyMissingCurrencyPopUp);
    Listen(currencies.onCurrencyExchangeConfirmationReceived, exchanger,
           &CurrenciesExchanger::PerformMissingCurrencyAction);
    return exchanger;
}

}  // namespace brinvale
