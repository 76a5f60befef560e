#pragma once

namespace brinvale {

class CurrenciesExchanger;
class Flying3dManager;
struct CurrenciesData;

/// What a scene hands every feature that earns or spends: the balances, the scene's flying tokens
/// and the exchange of missing currency, which outlives scenes.
struct Economy {
    CurrenciesData& currencies;
    Flying3dManager& flying;
    CurrenciesExchanger& exchanger;
};

}  // namespace brinvale
