#pragma once

#ifndef NDEBUG

#include "engine/core/component.h"
#include "model/currencies/currencies_data.h"

namespace brinvale {

/// For developers: raises the counters on this device only, to try out how they look.
class AddCurrency : public Component {
public:
    explicit AddCurrency(CurrenciesData& balances) : balances(balances) {}

    void AddBucks() { balances.playerBucks.ApplyChange(5); }
    void AddCrystals() { balances.playerCrystals.ApplyChange(150); }
    void AddPearls() { balances.playerPearls.ApplyChange(400); }
    void AddStars() { balances.playerStars.ApplyChange(350); }
    void AddGold() { balances.playerGold.ApplyChange(5500); }

private:
    CurrenciesData& balances;
};

}  // namespace brinvale

#endif
