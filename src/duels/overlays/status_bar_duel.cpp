/*
 * Turns the parts of the top bar on and off to fit normal play, matchmaking or a duel. Each update
 * sets all the switched parts from the one status, so the forms can follow one another in any
 * order. For a duel it then fills in both players from the account and the found duel.
 */
#include "duels/overlays/status_bar_duel.h"

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundations/foundation_data.h"
#include "model/account/account_data.h"
#include "model/duels/duels_data.h"

#include <algorithm>
#include <cctype>

namespace brinvale {
namespace {

/// Country codes are plain letters.
std::string Lower(std::string text) {
    // std::tolower is undefined for negative values other than EOF, and a plain char may be
    // negative, hence the unsigned parameter.
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

void StatusBarDuelConfig::UpdateSetupDependingOnFishingGameStatus() {
    UpdateSetup(config.data.foundation.fishingGameStatus.Value);
}

void StatusBarDuelConfig::UpdateSetup(FishingGameStatus status) {
    const bool normal = status == FishingGameStatus::Normal;
    const bool duel = status == FishingGameStatus::Duel;
    config.duelDarkWoodenBar.SetActive(status == FishingGameStatus::Matchmaking);
    config.singlePlayerGoldContainer.SetActive(normal);
    config.bucksPlus.SetActive(normal);
    if (config.settingsGear) config.settingsGear->SetActive(normal);
    config.currenciesContainer.SetActive(!duel);
    config.playersFlagAndUserNameContainer.SetActive(duel);
    Resources& resources = GetEngine().resources;
    // The player's own avatar is set in every form, though its row shows only in a duel.
    config.playerAvatar.SetSprite(resources.GetSprite(
        "avatars/avatar" + std::to_string(config.data.account.playerSettings.Avatar)));
    if (duel) DisplayActiveDuelInfo();
}

// An empty country keeps the flag shown before.
void StatusBarDuelConfig::DisplayActiveDuelInfo() {
    const SODuelFound& duel = config.data.duels.duelFound;
    Resources& resources = GetEngine().resources;
    // A country of "SE" loads "flags/se". The flags are built switched off, so setting the sprite
    // alone would not show them.
    const auto flag = [&resources](Image& image, const std::string& country) {
        if (country.empty()) return;
        image.SetSprite(resources.GetSprite("flags/" + Lower(country)));
        image.Object().SetActive(true);
    };
    flag(config.playerFlag, duel.your_country);
    flag(config.opponentsFlag, duel.opponent_country);
    // As with the flags, an empty value leaves the picture as it is.
    if (!duel.opponent_avatar.empty()) {
        config.opponentAvatar.SetSprite(
            resources.GetSprite("avatars/avatar" + duel.opponent_avatar));
    }
    config.playerUserName.SetText(config.data.account.playerUsername.Value);
    config.opponentUserName.SetText(duel.opponent_username);
}

}  // namespace brinvale
