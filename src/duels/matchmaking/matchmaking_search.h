#pragma once

#include <functional>

#include "duels/duels_needs.h"
#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "foundations/kit/buttons.h"

namespace brinvale {

class DuelsOperations;
class Image;
class MatchmakingPanel;
class ResourcesLoader;
class Text;

/// The two players' cards.
struct MatchmakingCards {
    SceneObject& panel;
    Text& playerName;
    Text& playerStars;
    Image& playerAvatar;
    SceneObject& searching;
    SceneObject& opponentData;
    Text& opponentName;
    Text& opponentStars;
    Image& opponentAvatar;
    /// Opens the opponent's profile; shown with the opponent, where there is a profile to open.
    SceneObject& showProfileOpponentButton;
    Signal<>& onProfileClicked;
};

/// The search for an opponent: the two cards, and the cancel button until an opponent is found.
class MatchmakingSearch : public Component {
public:
    struct Config {
        DuelsNeeds data;
        DuelsOperations& server;
        ResourcesLoader& resources;
        /// Empty where no profile can be shown.
        std::function<void()> showOpponentProfile;
        MatchmakingCards cards;
        ui::ButtonWidget cancelBtn;
        MatchmakingPanel& cardsMotion;
        MatchmakingPanel& cancelMotion;
    };
    explicit MatchmakingSearch(Config config) : config(std::move(config)) {}

    /// The cards with the player's own, as every state opens them.
    void OpenCards();
    /// "Searching" on the opponent's card, and the cancel button in after the delay.
    void ShowSearching(float cancelDelay);
    void CancelBtnClicked();
    /// The answer to a cancel has come.
    void CancelEnded() { cancelBtnClicked = false; }
    /// No cancel from now on; the cancel button goes as the opponent is shown.
    void OpponentFound();
    void DisplayOpponentsData();
    /// The opponent's card at once, for a screen rebuilt after the opponent was found.
    void ShowOpponent();
    void ForgetOpponent() { opponentHasBeenFound = false; }
    bool OpponentHasBeenFound() const { return opponentHasBeenFound; }
    void ShowOpponentProfile();

private:
    void ShowPlayerCard();
    void ShowOpponentCard();

    Config config;
    bool forceCancelBtnHide = false;
    bool opponentHasBeenFound = false;
    bool cancelBtnClicked = false;
};

}  // namespace brinvale
