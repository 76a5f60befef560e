/*
 * Runs a purchase as a small loop: the back end's answer either ends it or, after a failure, opens
 * a dialog that leads to another attempt or to the end. One flag marks the purchase as under way
 * through all attempts and the dialog, and is cleared only at the end.
 */
#include "services/store/store_manager.h"

#include "engine/core/engine.h"
#include "engine/device/shell.h"
#include "foundations/language/language_dictionary_definition.h"

namespace brinvale {

void StoreManager::LoadCatalogue() {
    // An empty answer leaves the catalogue empty, so a later call asks the back end again.
    if (!config.backEnd || loading || !catalogue.IsEmpty()) return;
    loading = true;
    config.backEnd->LoadCatalogue([this](StoreCatalogue loaded) {
        loading = false;
        catalogue = std::move(loaded);
        onCatalogueLoaded.Invoke();
    });
}

void StoreManager::Buy(const StoreOrder& order) {
    // Skips End, which would clear the flag that belongs to the purchase under way.
    if (buying) return onPurchaseEnded.Invoke({order.productId, PurchaseOutcome::Cancelled});
    buying = true;
    Attempt(order);
}

void StoreManager::Attempt(const StoreOrder& order) {
    if (!config.backEnd) return End(order, PurchaseOutcome::Failed);
    config.backEnd->Buy(order, [this, order](PurchaseOutcome outcome) {
        outcome == PurchaseOutcome::Failed ? OfferRetry(order) : End(order, outcome);
    });
}

void StoreManager::OfferRetry(const StoreOrder& order) {
    using enum DictionaryKeys;
    // The dialog may outlast a restart.
    const auto answer = [self = Handle<StoreManager>(this), order](bool retry) {
        if (self) retry ? self->Attempt(order) : self->End(order, PurchaseOutcome::Failed);
    };
    const LanguageDictionaryDefinition& language = config.language;
    GetEngine().device.shell.ShowDialog({
        .title = language.GetTranslation(purchase_failed_dialog_title),
        .message = language.GetTranslation(purchase_failed_dialog_message),
        .buttons = {{language.GetTranslation(purchase_failed_dialog_try_again),
                     std::bind_front(answer, true)},
                    {language.GetTranslation(purchase_failed_dialog_cancel),
                     std::bind_front(answer, false)}},
    });
}

void StoreManager::End(const StoreOrder& order, PurchaseOutcome outcome) {
    // Cleared before the signal, so a listener can place its next order from inside it.
    buying = false;
    onPurchaseEnded.Invoke({order.productId, outcome});
}

}  // namespace brinvale
