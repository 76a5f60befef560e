#pragma once

#include "economy/flying/flying_3d_manager.h"
#include "engine/core/scene_object.h"
#include "engine/core/signal.h"

namespace brinvale {

struct CurrenciesData;

/// Flies a purchase's tokens to their counter, which takes the server's total when the first one
/// lands. Put it on an object that stays active.
class TokenDelivery : public Component {
public:
    static constexpr int mostTokens = 5;

    explicit TokenDelivery(CurrenciesData& balances);

    /// One token for each unit of `amount`, up to five.
    void Deliver(Currencies currency, SceneObject& origin, int amount = mostTokens);
    /// Brings the counter up to date at once.
    void Settle(Currencies currency);

    /// Once for each delivery, when its first token has landed.
    Signal<Currencies> onDelivered;

private:
    void OnDisable() override;
    void Arrived(Currencies currency);

    CurrenciesData& balances;
    PerCurrency<bool> awaited;
};

}  // namespace brinvale
