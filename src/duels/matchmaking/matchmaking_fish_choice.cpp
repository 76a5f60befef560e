/*
 * Runs the choice of one of two offered fish and shows the opponent's beside it. FillFishChoice
 * draws the offers, FishPanelClicked marks one and sends it, and the confirmations come in through
 * PlayerHasSelectedFish and OpponentHasSelectedFish in either order. A choice that the server
 * already holds is marked by the same FishPanelClicked, with selectFishCalledByForce raised first
 * so that nothing is sent. ForgetChoices belongs before a new duel, since DisplayFishSelection
 * resets only one of the flags.
 */
#include "duels/matchmaking/matchmaking_fish_choice.h"

#include "duels/matchmaking/matchmaking_panel.h"
#include "engine/core/scene_object.h"
#include "engine/device/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundations/foundation_data.h"
#include "foundations/popups/ui_animations.h"
#include "foundations/text/number_formater.h"
#include "model/duels/duels_data.h"
#include "model/worldmap/worldmap_data.h"
#include "server/operations/duels.h"
#include "startup/content/resources_loader.h"

namespace brinvale {
namespace {

using enum DictionaryKeys;

// Holds the option index, 0 or 1, written at each marking and read back by SelectStoredChoice.
constexpr std::string_view fishIndexKey = "PlayerFishSelectionIndex";
constexpr float unchosenFishFadeSpeed = 2.5f;
/// A card still to be chosen, and one chosen.
constexpr const char* selectingBackground = "ui/card";
constexpr const char* selectedBackground = "ui/card_selected";

}  // namespace

// "bait_trout" gives "trout"; a name without the prefix comes back unchanged.
std::string MatchmakingFishChoice::FishOfBait(std::string_view baitName) {
    if (baitName.starts_with("bait_")) baitName.remove_prefix(5);
    return std::string(baitName);
}

const std::string& MatchmakingFishChoice::DuelLocation() const {
    return config.data.duels.duelFound.location;
}

std::string MatchmakingFishChoice::FishTitle(std::string_view fishName) const {
    return config.data.foundation.language.GetTranslation("fish_" + std::string(fishName));
}

// A stale opponentHasSelectedfish would keep the waiting text from showing in
// PlayerHasSelectedFish, and a stale click flag would keep OpponentHasSelectedFish from marking
// the server's pick.
void MatchmakingFishChoice::ForgetChoices() {
    playerHasSelectedFish = false;
    playerHasSelectedFishByClicking = false;
    opponentHasSelectedfish = false;
}

void MatchmakingFishChoice::DisplayFishSelection() {
    SODuelFound& duel = config.data.duels.duelFound;
    playerHasSelectedFish = false;
    // Empty names mean not chosen: SelectStoredChoice refuses while the player's is empty, and the
    // opponent's picture falls back on the bait's fish.
    duel.your_fish.clear();
    duel.opponent_fish.clear();
    config.fishes.panel.SetActive(true);
    config.motion.SetStatePosition(MatchMakingState::ChooseFish);
    FillFishChoice();
}

void MatchmakingFishChoice::FillFishChoice() {
    const MatchmakingFishesPanel& fishes = config.fishes;
    const auto& language = config.data.foundation.language;
    const auto& offered = config.data.duels.duelFound.fishes_to_choose_from;
    // Levels come from the catalogue, asked for only while the list is empty; until
    // CatalogueReceived fills them in they stay blank.
    if (config.data.worldmap.fishLabList.list.empty()) config.askCatalogue();
    fishes.heading.SetText(language.GetTranslation(matchmaking_choose_a_fish_for_the_duel));
    fishes.note.Object().SetActive(true);
    fishes.opponentsChoice.SetActive(false);
    for (std::size_t i = 0; i < fishes.options.size(); ++i) {
        const MatchmakingFishOption& option = fishes.options[i];
        // The server may offer fewer; a missing offer leaves its place empty.
        option.press.object.SetActive(i < offered.size());
        if (i >= offered.size()) continue;
        const DuelFish& fish = offered[i];
        const LabFish* known = config.data.worldmap.fishLabList.GetFish(fish.fish_name);
        // These settings undo the marks of an earlier choice, as the same cards serve again.
        option.press.button.SetInteractable(true);
        option.press.animations.SetEnabled(true);
        option.background.SetSprite(config.resources.GetSprite(selectingBackground));
        option.yourChoice.Object().SetActive(false);
        option.level.Object().SetActive(true);
        option.baitAmount.Object().SetActive(true);
        option.name.SetText(FishTitle(fish.fish_name));
        option.level.SetText(
            known ? language.Format(fish_researched_level, known->current_level.level) : "");
        option.baitAmount.SetText(NumberFormater::Format(fish.bait_amount));
        // The bait name brings its own "bait_" prefix, unlike the fish names used for the same
        // sprites elsewhere.
        option.baitIcon.SetSprite(config.resources.GetSprite("bait/" + fish.bait_name));
        InstanceFish(static_cast<int>(i), fish.fish_name);
        // Puts back a card that faded out or glided onto the other one.
        option.motion.SetStatePosition(MatchMakingState::ChooseFish);
    }
}

// Touches the level texts alone, so a choice made while the catalogue was on its way keeps its
// marks.
void MatchmakingFishChoice::CatalogueReceived() {
    const auto& offered = config.data.duels.duelFound.fishes_to_choose_from;
    const auto& language = config.data.foundation.language;
    for (std::size_t i = 0; i < offered.size() && i < config.fishes.options.size(); ++i) {
        const LabFish* known = config.data.worldmap.fishLabList.GetFish(offered[i].fish_name);
        config.fishes.options[i].level.SetText(
            known ? language.Format(fish_researched_level, known->current_level.level) : "");
    }
}

void MatchmakingFishChoice::FishPanelClicked(int index) {
    const auto& offered = config.data.duels.duelFound.fishes_to_choose_from;
    // The index may come from the device's preferences, so it is checked against the offers too:
    // with one offer, 1 is refused.
    if (index < 0 || index > 1 || index >= static_cast<int>(offered.size())) return;
    // Raised for forced choices as well, which keeps OpponentHasSelectedFish from marking a second
    // time.
    playerHasSelectedFishByClicking = true;
    const MatchmakingFishesPanel& fishes = config.fishes;
    for (const MatchmakingFishOption& option : fishes.options) {
        option.press.button.SetInteractable(false);
    }
    const MatchmakingFishOption& chosen = fishes.options[static_cast<std::size_t>(index)];
    const MatchmakingFishOption& other = fishes.options[static_cast<std::size_t>(1 - index)];
    chosen.yourChoice.Object().SetActive(true);
    chosen.background.SetSprite(config.resources.GetSprite(selectedBackground));
    other.yourChoice.Object().SetActive(false);
    other.press.animations.SetEnabled(false);
    other.model.destroyAfter(0);
    other.motion.FadeTo(0, unchosenFishFadeSpeed);
    // The first card is already in place. The second takes its position, and the glide switches
    // the first card's object off when it ends.
    if (index == 1) chosen.motion.GlideOnto(other.motion);
    fishes.opponentsChoice.SetActive(true);
    Prefs().SetInt(fishIndexKey, index);
    if (!selectFishCalledByForce) {
        config.server.DuelFish(config.data.duels.duelFound.duel_id,
                               offered[static_cast<std::size_t>(index)].fish_name);
    }
    // The flag covers a single call; left up, it would keep the next real tap from being sent.
    selectFishCalledByForce = false;
}

// The server's fish name only proves that a choice was made; which card it was comes from the
// device's stored index.
bool MatchmakingFishChoice::SelectStoredChoice() {
    if (config.data.duels.duelFound.your_fish.empty() || !Prefs().HasKey(fishIndexKey))
        return false;
    selectFishCalledByForce = true;
    FishPanelClicked(Prefs().GetInt(fishIndexKey));
    return true;
}

void MatchmakingFishChoice::PlayerHasSelectedFish() {
    playerHasSelectedFish = true;
    const MatchmakingFishesPanel& fishes = config.fishes;
    fishes.note.Object().SetActive(false);
    for (const MatchmakingFishOption& option : fishes.options) {
        option.press.button.SetInteractable(false);
        option.level.Object().SetActive(false);
    }
    // The opponent chose first, so the waiting text would be wrong; DisplayOpponentsSelectedFish
    // fills that side.
    if (opponentHasSelectedfish) return;
    fishes.opponentsChoice.SetActive(true);
    fishes.opponentsChoiceText.SetText(
        config.data.foundation.language.GetTranslation(matchmaking_waiting_for_opponents_choice));
    fishes.opponentLoading.SetActive(true);
    fishes.opponentBait.SetActive(false);
}

void MatchmakingFishChoice::OpponentHasSelectedFish() {
    // Noted before the early return, because PlayerHasSelectedFish and OpponentsFishKnown need it
    // even when the player has tapped.
    opponentHasSelectedfish = true;
    if (playerHasSelectedFishByClicking) return;
    const SODuelFound& duel = config.data.duels.duelFound;
    // With trout and pike offered and pike as the player's fish, index 1 is marked; no match marks
    // nothing.
    for (int i = 0; i < static_cast<int>(duel.fishes_to_choose_from.size()) && i < 2; ++i) {
        if (duel.fishes_to_choose_from[static_cast<std::size_t>(i)].fish_name != duel.your_fish)
            continue;
        selectFishCalledByForce = true;
        FishPanelClicked(i);
        break;
    }
}

void MatchmakingFishChoice::DisplayOpponentsSelectedFish() {
    const MatchmakingFishesPanel& fishes = config.fishes;
    for (const MatchmakingFishOption& option : fishes.options)
        option.background.SetSprite(config.resources.GetSprite(selectedBackground));
    const SODuelFound& duel = config.data.duels.duelFound;
    const auto& language = config.data.foundation.language;
    fishes.opponentsChoice.SetActive(true);
    fishes.heading.SetText(language.GetTranslation(matchmaking_chosen_fish_for_duel));
    fishes.opponentsChoiceText.SetText(language.GetTranslation(matchmaking_opponents_choice));
    fishes.opponentLoading.SetActive(false);
    fishes.opponentBait.SetActive(true);
    // The opponent's fish may still be unnamed; its bait then tells which it is, "bait_pike"
    // giving "pike".
    const std::string fish =
        duel.opponent_fish.empty() ? FishOfBait(duel.opponent_bait.bait_name) : duel.opponent_fish;
    fishes.opponentBaitIcon.SetSprite(config.resources.GetSprite("bait/bait_" + fish));
    InstanceFish(2, fish);
    fishes.opponentBaitAmount.SetText(NumberFormater::Format(duel.opponent_bait.bait_amount));
}

void MatchmakingFishChoice::DisplaySelectedFishes() {
    const SODuelFound& duel = config.data.duels.duelFound;
    config.fishes.panel.SetActive(true);
    config.fishes.note.Object().SetActive(false);
    // The first card carries the player's fish whichever was tapped, as a chosen second card would
    // have glided there anyway.
    const MatchmakingFishOption& own = config.fishes.options[0];
    own.press.object.SetActive(true);
    own.press.button.SetInteractable(false);
    own.motion.SetStatePosition(MatchMakingState::BuyBait);
    own.yourChoice.Object().SetActive(true);
    own.level.Object().SetActive(false);
    own.baitAmount.Object().SetActive(true);
    own.name.SetText(FishTitle(duel.your_fish));
    // Count and name come from the duel's own fields, not from the offers, which may be empty
    // after a restart.
    own.baitAmount.SetText(NumberFormater::Format(duel.your_bait.bait_amount));
    own.baitIcon.SetSprite(config.resources.GetSprite("bait/bait_" + duel.your_fish));
    InstanceFish(0, duel.your_fish);
    config.fishes.options[1].press.object.SetActive(false);
    DisplayOpponentsSelectedFish();
}

// A null leaves that count as shown. The player's goes to both cards, since either may be the
// chosen one.
void MatchmakingFishChoice::UpdateBaitAmountDisplays(std::optional<int> own,
                                                     std::optional<int> opponents) {
    if (opponents) config.fishes.opponentBaitAmount.SetText(NumberFormater::Format(*opponents));
    if (!own) return;
    for (const MatchmakingFishOption& option : config.fishes.options) {
        option.baitAmount.SetText(NumberFormater::Format(*own));
        option.baitAmount.Object().SetActive(true);
    }
}

}  // namespace brinvale
