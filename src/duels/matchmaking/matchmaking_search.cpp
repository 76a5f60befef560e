/*
 * Fills the two players' cards and runs the cancel button. The opponent's card holds two views,
 * "searching" and the opponent's data, of which one is shown at a time. A live match calls
 * OpponentFound at once and DisplayOpponentsData later, while a rebuilt screen calls ShowOpponent.
 * The found flag they set closes the way to cancelling and opens the one to the profile.
 */
#include "duels/matchmaking/matchmaking_search.h"

#include "duels/matchmaking/matchmaking_panel.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundations/sound/sound_manager.h"
#include "foundations/text/number_formater.h"
#include "model/account/account_data.h"
#include "model/currencies/currencies_data.h"
#include "model/duels/duels_data.h"
#include "server/operations/duels.h"
#include "startup/content/resources_loader.h"

namespace brinvale {
namespace {

std::string StarsText(int stars) {
    return "<sprite=\"star\" index=0> " + NumberFormater::Format(stars);
}

}  // namespace

void MatchmakingSearch::OpenCards() {
    config.cards.panel.SetActive(true);
    config.cards.showProfileOpponentButton.SetActive(false);
    ShowPlayerCard();
}

void MatchmakingSearch::ShowSearching(float cancelDelay) {
    opponentHasBeenFound = false;
    config.cards.searching.SetActive(true);
    config.cards.opponentData.SetActive(false);
    // Active before the slide, which an inactive object would not make; interactable again because
    // OpponentFound turned that off.
    config.cancelBtn.object.SetActive(true);
    config.cancelBtn.button.SetInteractable(true);
    config.cancelMotion.SlideIn(MatchMakingState::SearchingOpponent, MatchmakingPanel::fromBelow,
                                cancelDelay);
}

void MatchmakingSearch::ShowPlayerCard() {
    const MatchmakingCards& cards = config.cards;
    cards.playerName.SetText(config.data.account.playerUsername.Value);
    cards.playerStars.SetText(
        StarsText(static_cast<int>(config.data.currencies.playerStars.Value)));
    // The number completes the sprite's name: avatar 3 loads "avatars/avatar3". The opponent's
    // avatar comes as text and is appended as it is.
    cards.playerAvatar.SetSprite(config.resources.GetSprite(
        "avatars/avatar" + std::to_string(config.data.account.playerSettings.Avatar)));
}

void MatchmakingSearch::ShowOpponentCard() {
    const MatchmakingCards& cards = config.cards;
    const SODuelFound& duel = config.data.duels.duelFound;
    cards.searching.SetActive(false);
    cards.opponentData.SetActive(true);
    cards.opponentName.SetText(duel.opponent_username);
    cards.opponentStars.SetText(StarsText(duel.opponent_stars));
    cards.opponentAvatar.SetSprite(
        config.resources.GetSprite("avatars/avatar" + duel.opponent_avatar));
    // An empty function converts to false, so the button stays hidden where there is no profile to
    // open.
    cards.showProfileOpponentButton.SetActive(static_cast<bool>(config.showOpponentProfile));
}

void MatchmakingSearch::ShowOpponentProfile() {
    if (config.showOpponentProfile && opponentHasBeenFound) config.showOpponentProfile();
}

void MatchmakingSearch::CancelBtnClicked() {
    // One request at a time: further clicks are ignored until CancelEnded clears the flag, or for
    // good once an opponent is found.
    if (opponentHasBeenFound || cancelBtnClicked) return;
    cancelBtnClicked = true;
    config.server.SearchCancel();
}

void MatchmakingSearch::OpponentFound() {
    opponentHasBeenFound = true;
    config.cancelBtn.button.SetInteractable(false);
    // Makes DisplayOpponentsData slide the button out even if its object is not active by then.
    forceCancelBtnHide = true;
}

void MatchmakingSearch::DisplayOpponentsData() {
    PlaySfx(SfxKeys::sfx_050_new_opponent);
    if (config.cancelBtn.object.IsActive() || forceCancelBtnHide) {
        config.cancelMotion.SlideOut(MatchmakingPanel::fromBelow);
    }
    forceCancelBtnHide = false;
    ShowOpponentCard();
}

void MatchmakingSearch::ShowOpponent() {
    opponentHasBeenFound = true;
    ShowOpponentCard();
}

}  // namespace brinvale
