/*
 * Remembers the last value of each currency counter and plays that currency's sound when a change
 * turns out to be a drop.
 */
#include "foundations/sound/sound_triggers.h"

#include "foundations/data/scene_names.h"

namespace brinvale {

// Starts from the present balances; starting from zero, the first spending would look like a gain
// and stay silent.
void SpendingCurrenciesSounds::OnCreate() {
    currentBucks = config.playerBucks;
    currentCrystals = config.playerCrystals;
    currentGold = config.playerGold;
}

void SpendingCurrenciesSounds::OnBucksValueChanged() {
    PlayIfSpent(config.playerBucks, currentBucks, SfxKeys::sfx_023_spend_bucks);
}

void SpendingCurrenciesSounds::OnCrystalValueChanged() {
    PlayIfSpent(config.playerCrystals, currentCrystals, SfxKeys::sfx_024_spend_crystals);
}

void SpendingCurrenciesSounds::OnGoldValueChanged() {
    PlayIfSpent(config.playerGold, currentGold, SfxKeys::sfx_022_spend_gold);
}

void SpendingCurrenciesSounds::PlayIfSpent(std::uint32_t value, std::uint32_t& lastSeen,
                                           SfxKeys sound) const {
    // Signing in sets the counters; nothing is spent there.
    if (config.activeScene.Value() == firstSceneName) return;
    // The exchange stores the new value whether or not a sound plays: 500 to 450 plays, 450 to 600
    // is silent, and the next change is measured from 600.
    if (value < std::exchange(lastSeen, value)) PlaySfx(sound);
}

}  // namespace brinvale
