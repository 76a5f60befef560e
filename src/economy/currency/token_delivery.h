#pragma once

#include "economy/flying/flying_3d_manager.h"
#include "engine/core/scene_object.h"
#include "engine/core/signal.h"
#include "model/currencies/currencies_data.h"

namespace brinvale {

/// Flies a purchase's tokens to their counter, which takes the server's total when the first one
/// lands. Put it on an object that stays active.
class TokenDelivery : public Component {
public:
    static constexpr int mostTokens = 5;

    struct Config {
        CurrenciesData& balances;
        Flying3dManager& flying;
    };
    explicit TokenDelivery(Config config);

    /// What is earned: the twin takes the server's total at once, the tokens fly from `origin`,
    /// and the counter follows when the first lands or when the scene ends.
    void Award(Currencies currency, Total total, SceneObject& origin, int amount = mostTokens);
    /// What is spent: the counter shows the new total at once.
    void Spend(Currencies currency, Total total);
    /// One token for each unit of `amount`, up to five, for a total that is already set.
    void Deliver(Currencies currency, SceneObject& origin, int amount = mostTokens);
    /// Brings the counter up to date at once.
    void Settle(Currencies currency);

    /// Once for each delivery, when its first token has landed.
    Signal<Currencies> onDelivered;

private:
    void OnDisable() override;
    void Arrived(Currencies currency);

    Config config;
    PerCurrency<bool> awaited;
};

}  // namespace brinvale
