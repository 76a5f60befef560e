/*
 * Requests a premium spin on a click and, once the answer is in, shows the prize as text and sends
 * currency prizes to the counters. The flag `waiting` ties the two halves together, and
 * premiumSpinStatus must hold the new prize before PrizeSetResponse runs.
 */
#include "duels/reel/premium_spin_claim.h"

#include "economy/currency/confirmation_text.h"
#include "economy/currency/token_delivery.h"
#include "economy/goods/bait_names.h"
#include "foundations/foundation_data.h"
#include "foundations/text/number_formater.h"
#include "model/currencies/currencies_data.h"
#include "model/duels/duels_data.h"
#include "server/operations/duels.h"

namespace brinvale {

void PremiumSpinClaim::StartBtnClicked() {
    // The exchange returns the old flag, so a second click before the answer sends no second
    // request.
    if (std::exchange(waiting, true)) return;
    config.server.PremiumSpinSpin();
}

void PremiumSpinClaim::PrizeSetResponse() {
    // An answer that no click here is waiting for is ignored, so a prize is not awarded twice.
    if (!std::exchange(waiting, false)) return;
    const SOPremiumSpinStatus& spin = config.data.duels.premiumSpinStatus;
    const auto& language = config.data.foundation.language;
    const std::string& type = spin.spin_reward_prize_type;
    std::string what = language.GetTranslation(DictionaryKeys::premium_spin_premium_spin) + ": +" +
                       NumberFormater::Format(spin.spin_reward_prize_amount);
    if (type == "booster") what += " " + language.GetTranslation(spin.spin_reward_booster_name);
    if (type == "bait") what += " " + BaitTitle(language, spin.spin_reward_bait_name);
    config.confirmation.SetTextAndAnimate(what);

    // Unknown prizes count as bucks.
    const Currencies currency = type == "gold"       ? Currencies::FishGold
                                : type == "crystals" ? Currencies::ResearchCrystal
                                                     : Currencies::FishBuck;
    // Boosters and baits have fallen through to bucks above, and without this exit they would fly
    // as bucks.
    if (type == "booster" || type == "bait" || spin.spin_reward_prize_amount <= 0) return;
    config.tokens.Award(currency, config.data.currencies[currency].instant.Value, config.origin, 5);
}

}  // namespace brinvale
