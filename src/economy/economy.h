#pragma once

namespace brinvale {

class CurrenciesExchanger;
class Flying3dManager;
class GeneralConfirmationText;
struct CurrenciesData;

/// What a scene hands every feature that earns or spends: the balances, the scene's flying tokens,
/// the exchange of missing currency, which outlives scenes, and the scene's fly-up notices.
struct Economy {
    CurrenciesData& currencies;
    Flying3dManager& flying;
    CurrenciesExchanger& exchanger;
    GeneralConfirmationText& notices;
};

}  // namespace brinvale
