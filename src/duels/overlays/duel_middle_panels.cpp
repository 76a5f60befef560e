/*
 * Keeps the four fish rows in step with the duel: names, models, star counts and the colours that
 * show who leads on each fish. ShowFishesContainers fills the rows from the duel data, and the
 * catch handlers then raise the scores through Caught. Until the rows have been filled, catches
 * are ignored, because the fish names they are matched against are not set. A separate label holds
 * back the news that the duel has ended until the player stops fishing.
 */
#include "duels/overlays/duel_middle_panels.h"

#include "duels/overlays/score_look.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundations/foundation_data.h"
#include "foundations/text/number_formater.h"
#include "model/duels/duels_data.h"
#include "model/fishing/fishing_data.h"

namespace brinvale {
namespace {

constexpr float waitingSeconds = 10;

}  // namespace

std::string ActiveDuelMainUIMiddleScreenManager::FishKey(const std::string& fish,
                                                         const std::string& bait) {
    if (!fish.empty()) return fish;
    // "bait_trout" gives "trout", since the prefix is five characters long. A bait without the
    // prefix is returned whole, and two empty inputs give an empty key.
    return bait.starts_with("bait_") ? bait.substr(5) : bait;
}

void ActiveDuelMainUIMiddleScreenManager::OnStart() {
    config.fishesContainers.SetActive(false);
    config.waitingForOpponentDarkBackground.SetActive(false);
    // Outside a duel both containers stay hidden and the rows are left unfilled.
    if (config.data.foundation.fishingGameStatus.Value != FishingGameStatus::Duel) return;
    const SODuelFound& duel = config.data.duels.duelFound;
    if (duel.phase == "load_location") {
        config.waitingForOpponentDarkBackground.SetActive(true);
        // The cover goes after this wait even if the phase has not changed. ShowFishesContainers
        // removes it sooner when it runs in the fishing phase.
        CallAfter(waitingSeconds,
                  [this] { config.waitingForOpponentDarkBackground.SetActive(false); });
    }
    ShowFishesContainers();
    if (duel.phase != "fishing")
        Log("We wait until server tells us that duel has enter to fishing phase");
}

void ActiveDuelMainUIMiddleScreenManager::ShowFishesContainers() {
    const SODuelFound& duel = config.data.duels.duelFound;
    const auto& language = config.data.foundation.language;
    if (duel.your_fish.empty()) Log("YOUR_FISH IS NULLL WE USE BAIT INSTEAD!!");
    if (duel.opponent_fish.empty()) Log("OPPONENT_FISH IS NULLL WE USE BAIT INSTEAD!!");
    player_fish_name = FishKey(duel.your_fish, duel.your_bait.bait_name);
    opponent_fish_name = FishKey(duel.opponent_fish, duel.opponent_bait.bait_name);
    // The order must match the rows: the player's two scores, then the opponent's two.
    const std::array<int, rowCount> stars{duel.your_stars_1, duel.your_stars_2,
                                          duel.opponent_stars_1, duel.opponent_stars_2};
    for (int row = 0; row < rowCount; ++row) {
        DuelFishRow& fish = config.rows[static_cast<std::size_t>(row)];
        // Rows 0 and 2 carry the player's fish, rows 1 and 3 the opponent's, so each fish appears
        // once per player.
        const std::string& key = row % 2 == 0 ? player_fish_name : opponent_fish_name;
        fish.name.SetText(key.empty() ? "" : language.GetTranslation("fish_" + key));
        // Stores the score too, which the model's transparency test below reads, so it has to come
        // first. A repeated call refreshes names and stars but does not show the models again.
        ShowStars(row, stars[static_cast<std::size_t>(row)]);
        // Uncaught fish stay transparent.
        if (!key.empty() && !shown) fish.model.show(key, duel.location, scores[row] <= 0);
    }
    shown = true;
    Recolour(0);
    Recolour(1);
    config.fishesContainers.SetActive(true);
    if (duel.phase == "fishing") config.waitingForOpponentDarkBackground.SetActive(false);
}

void ActiveDuelMainUIMiddleScreenManager::ShowStars(int row, int stars) {
    scores[static_cast<std::size_t>(row)] = stars;
    config.rows[static_cast<std::size_t>(row)].stars.SetText("<sprite=\"star\" index=0> " +
                                                             NumberFormater::Format(stars));
}

// Fish 1 or 2: who has more stars on it.
void ActiveDuelMainUIMiddleScreenManager::Recolour(int fish) {
    // The opponent's row for the same fish lies two further on: fish 1 compares rows 1 and 3.
    const int own = scores[static_cast<std::size_t>(fish)];
    const int other = scores[static_cast<std::size_t>(fish + 2)];
    const DuelFishRow& player = config.rows[static_cast<std::size_t>(fish)];
    const DuelFishRow& opponent = config.rows[static_cast<std::size_t>(fish + 2)];
    PaintScore(player.background, player.stars, own, other);
    PaintScore(opponent.background, opponent.stars, other, own);
}

// The stars are the server's bests on each fish, which a catch can only raise.
void ActiveDuelMainUIMiddleScreenManager::Caught(int side, const std::string& fishName, int stars1,
                                                 int stars2) {
    const std::string& location = config.data.duels.duelFound.location;
    for (int fish = 0; fish < 2; ++fish) {
        // The opponent's first fish, side 1 and fish 0, is row 2.
        const int row = side * 2 + fish;
        const bool same = fishName == (fish == 0 ? player_fish_name : opponent_fish_name);
        // Tests the score from before this catch, so it must run ahead of ShowStars. Only the
        // first catch of a fish, when its score is still 0, swaps the transparent model for a
        // solid one.
        if (same && scores[static_cast<std::size_t>(row)] <= 0)
            config.rows[static_cast<std::size_t>(row)].model.show(fishName, location, false);
        // A lower figure cannot undo a better one: a row holding 7 that receives 5 stays at 7.
        // Both of the side's rows are updated, whichever fish was caught.
        ShowStars(row,
                  std::max(scores[static_cast<std::size_t>(row)], fish == 0 ? stars1 : stars2));
        Recolour(fish);
    }
}

void ActiveDuelMainUIMiddleScreenManager::PlayerHasCaughtFish() {
    const SOPlayerDuelCatch& caught = config.data.duels.playerDuelCatch;
    if (!shown || caught.duel_status != "duel_fish") return;
    Caught(0, config.data.fishing.fishCaughtName.Value, caught.your_stars_1, caught.your_stars_2);
}

void ActiveDuelMainUIMiddleScreenManager::OpponentHasCaughtFish() {
    Log("Opponent Caught a fish!!!!!");
    const SOOpponentDuelCatch& caught = config.data.duels.opponentDuelCatch;
    if (!shown) return;
    Caught(1, caught.lastOpponentCatch.name, caught.opponent_stars_1, caught.opponent_stars_2);
}

void ActiveDuelMainUIMiddleScreenManager::DuelHasFinishes() {
    for (DuelFishRow& row : config.rows) row.model.destroyAfter(0.33f);
}

void DuelHasFinishedLabel::OnCreate() {
    config.messageContainer.SetActive(false);
}

void DuelHasFinishedLabel::DuelHasFinished() {
    // A player who is not fishing gets no message, nor does one whose catch is legendary.
    if (!isFishing || config.data.fishing.fishCaughtIsLegendary.Value) return;
    Log("HERE we sould show the message");
    config.messageContainer.SetActive(true);
    waitUntilPlayerFinishFishing = true;
}

void DuelHasFinishedLabel::PlayerHasFinishedFishing() {
    isFishing = false;
    // Clearing the flag while reading it means the message is hidden once, and only if it was
    // shown.
    if (std::exchange(waitUntilPlayerFinishFishing, false))
        config.messageContainer.SetActive(false);
}

}  // namespace brinvale
