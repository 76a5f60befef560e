/*
 * Turns the catch being presented into one notice about the duel. Show first decides whether the
 * duel part appears, then ShowDuelPart picks a notice from the catch's status and from how its
 * stars compare with the last record. The true result travels back to the caller only when the
 * record was beaten.
 */
#include "duels/overlays/duel_catch_notices.h"

#include "economy/currency/star_count_text.h"
#include "engine/core/scene_object.h"
#include "engine/ui/text.h"
#include "foundations/language/language_dictionary_definition.h"
#include "model/duels/duel_found.h"
#include "model/duels/duel_status.h"

namespace brinvale {

void DuelCatchNotices::OnCreate() {
    // A component created while the phase is already fishing starts active without a call to
    // EnableDuel.
    duelActive = config.duelFound.phase == DuelPhase::fishing;
}

bool DuelCatchNotices::Show() {
    const bool inDuel = config.fishingGameStatus == FishingGameStatus::Duel && duelActive;
    config.duelButtonsContainer.SetActive(inDuel);
    return inDuel && ShowDuelPart();
}

bool DuelCatchNotices::ShowDuelPart() {
    const SOPlayerDuelCatch& result = config.playerDuelCatch;
    if (result.duel_status == "regular_fish") {
        config.notADuelFish.SetActive(true);
        config.noNewStarsForDuel.SetActive(false);
        config.newStarsForFuelObtained.SetActive(false);
    }
    if (result.duel_status != "duel_fish") return false;

    config.notADuelFish.SetActive(false);
    const std::string& slug = config.fishNameSlug;
    const bool isOwnPick = slug == config.duelFound.your_fish;
    if (!isOwnPick && slug != config.duelFound.opponent_fish) return false;

    // Both players fish for both species, so stars_1 belongs to your_fish and stars_2 to
    // opponent_fish. Equalling the last record is not a new one.
    const int duelStars = isOwnPick ? result.your_stars_1 : result.your_stars_2;
    if (result.duel_last_record < duelStars) {
        ShowNewStarsInDuel(duelStars);
        return true;
    }
    config.noNewStarsForDuel.SetActive(true);
    config.newStarsForFuelObtained.SetActive(false);
    return false;
}

void DuelCatchNotices::ShowNewStarsInDuel(int duelStars) {
    config.noNewStarsForDuel.SetActive(false);
    config.newStarsForFuelObtained.SetActive(true);
    // With a last record of 3 and 5 duel stars, the text announces 2.
    const auto gain = std::int64_t{duelStars} - config.playerDuelCatch.duel_last_record;
    config.newStarsForDuelText.SetText(config.language.Format(
        DictionaryKeys::fish_caught_duel_new_stars, StarCountText(config.language, gain)));
}

}  // namespace brinvale
