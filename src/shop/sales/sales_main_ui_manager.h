#pragma once

#include "engine/core/signal.h"
#include "foundations/ticker/ticker.h"

namespace brinvale {

class OfferButton;
struct SOPacksStatus;
struct SOSale;

/// Decides whether the sale is running, and shows its label and its button. The button gives way
/// to any pack's.
class SalesMainUIManager : public Ticker {
public:
    struct Config {
        SceneObject& saleLabel;
        OfferButton& saleButton;
        const SOPacksStatus& packsStatus;
        SOSale& saleStatus;
        /// Seconds taken off by a tick.
        int smallCounterDelayCheck = 1;
    };
    explicit SalesMainUIManager(Config config) : config(config) {}

    void Tick() override;
    void CheckSalesStatus();
    /// Takes the times from the sale's dates again.
    void CheckTimeLeft();
    void OnAppLosedFocus();

    /// The sale has begun or ended.
    Signal<> onSaleChanged;

private:
    void OnStart() override;

    Config config;
    bool counterMustBeActivated = false;
};

}  // namespace brinvale
