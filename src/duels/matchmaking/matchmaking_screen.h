#pragma once

#include <array>
#include <functional>

#include "duels/duels_needs.h"
#include "duels/live_fish.h"
#include "duels/matchmaking/matchmaking_panel.h"
#include "engine/core/signal.h"
#include "foundations/data/fishing_game_status.h"
#include "foundations/kit/buttons.h"

namespace brinvale {

class CanvasGroup;
class ConfirmationTextFadeUp;
class DuelsOperations;
class Image;
class MatchmakingLocationSelector;
class MatchmakingRemainingSecondsTimer;
class ResourcesLoader;
class ShopOperations;
class Text;
enum class Currencies;

/// Each panel's, button's and line's motion between the states.
struct MatchmakingMotion {
    /// The whole screen, which fades out as it closes.
    MatchmakingPanel& screen;
    MatchmakingPanel& cards;
    MatchmakingPanel& location;
    MatchmakingPanel& fishes;
    MatchmakingPanel& baits;
    MatchmakingPanel& remainingSeconds;
    MatchmakingPanel& topLine;
    MatchmakingPanel& bottomLine;
    MatchmakingPanel& cancelBtn;
    MatchmakingPanel& imReadyBtn;
};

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

struct MatchmakingLocationPanel {
    SceneObject& panel;
    Text& definingText;
    SceneObject& info;
    Text& title;
    Text& country;
    MatchmakingLocationSelector& roulette;
};

struct MatchmakingFishOption {
    ui::PressableWidget press;
    /// Fades out when the other is chosen; the second glides to the first's place when chosen.
    MatchmakingPanel& motion;
    Image& background;
    DuelFishSlot model;
    /// Beside the count of the fish's bait that the player owns.
    Image& baitIcon;
    Text& name;
    Text& level;
    Text& baitAmount;
    Text& yourChoice;
};

struct MatchmakingFishesPanel {
    SceneObject& panel;
    Text& heading;
    Text& note;
    std::array<MatchmakingFishOption, 2> options;
    /// The opponent's side: waiting, then the fish's bait and count.
    SceneObject& opponentsChoice;
    Text& opponentsChoiceText;
    SceneObject& opponentLoading;
    SceneObject& opponentBait;
    DuelFishSlot opponentModel;
    Image& opponentBaitIcon;
    Text& opponentBaitAmount;
};

struct MatchmakingBaitOffer {
    Image& icon;
    Text& name;
    Text& durability;
    ui::ButtonWidget bucks;
    ui::ButtonWidget gold;
};

struct MatchmakingBaitsPanel {
    SceneObject& panel;
    std::array<MatchmakingBaitOffer, 2> offers;
};

/// From the search to the load of the duel: the opponent, the location, the fish, the baits and
/// "ready". The server decides each step; the screen follows its events and rebuilds itself for
/// the phase that it reports after a restart or the background.
class MatchmakingScreen : public Component {
public:
    struct Config {
        DuelsNeeds data;
        DuelsOperations& server;
        ShopOperations& shop;
        ResourcesLoader& resources;
        /// Loads the fishing scene, which the status makes the duel's.
        std::function<void()> loadDuelScene;
        /// Signs in again; the duel state follows the sign-in.
        std::function<void()> signIn;
        std::function<void()> askCatalogue;
        /// Empty where no profile can be shown.
        std::function<void()> showOpponentProfile;
        SceneObject& popUp;
        CanvasGroup& generalCanvasGroup;
        MatchmakingCards cards;
        MatchmakingLocationPanel location;
        MatchmakingFishesPanel fishes;
        MatchmakingBaitsPanel baits;
        SceneObject& remainingSecondsPanel;
        MatchmakingRemainingSecondsTimer& timer;
        ui::ButtonWidget cancelBtn;
        ui::ButtonWidget imReadyBtn;
        ConfirmationTextFadeUp& confirmation;
        MatchmakingMotion motion;
    };
    explicit MatchmakingScreen(Config config) : config(std::move(config)) {}

    void ShowMatchmakingScreen();
    void CloseScreen();
    void CancelBtnClicked();
    void OnDuelFound();
    void LocationAnimationSelectHasFinished();
    void FishPanelClicked(int index);
    void PlayerHasSelectedFish();
    void OpponentHasSelectedFish();
    void PurchaseBaitWithBucks(int index) { PurchaseBait(index, false); }
    void PurchaseBaitWithGold(int index) { PurchaseBait(index, true); }
    void PurchaseBaitConfirmation();
    void ImReadyClicked();
    void OnPlayerIsReadyConfirmed();
    void OnStartLoadingDuelLocation();
    void OnApplicationLosedFocus();
    void OnApplicationHasRegainedFocus();
    void StatusHasBeenReceibed();
    void CheckCurrentAppStatus();
    void SetState(MatchMakingState state);
    /// The catalogue has come: the offered fish get their levels.
    void CatalogueReceived();
    void ShowOpponentProfile();

    MatchMakingState CurrentState() const { return currentState; }

private:
    void OnStart() override;
    void OpeningSteps();
    void Tick();
    void DisplayOpponentsData();
    void ShowLocationSelect();
    void ShowFishSelect();
    void FillFishChoice();
    void DisplayOpponentSelectedFish();
    void ShowBaitSelect();
    void DisplayPurchasableBait();
    void PurchaseBait(int index, bool withGold);
    void FlyUp(std::string_view text);
    void SetStatus(FishingGameStatus status);
    void ShowPlayerCard();
    void ShowOpponentCard();
    void ShowLocationInfo();
    void ShowOpponentsBait();
    void RestBaitButtons(bool resting);
    void HidePanels();
    /// Both lines and the panels that the state moves.
    void MoveTo(MatchMakingState state, std::initializer_list<MatchmakingPanel*> panels);
    void PlaceAt(MatchMakingState state, std::initializer_list<MatchmakingPanel*> panels);

    std::string FishTitle(std::string_view fishName) const;
    /// The fish of an option, or of the opponent for slot 2, alive at the duel's location.
    void InstanceFish(int slot, const std::string& fishName);

    Config config;
    MatchMakingState currentState = MatchMakingState::SearchingOpponent;
    bool playerHasSelectedFish = false;
    bool playerHasSelectedFishByClicking = false;
    bool opponentHasSelectedfish = false;
    bool selectFishCalledByForce = false;
    bool mustTick = false;
    bool forceCancelBtnHide = false;
    bool opponentHasBeenFound = false;
    bool cancelBtnClicked = false;
    bool waitingForPurchaseResponse = false;
    bool waitingForImReadyconfirm = false;
    bool loadingScene = false;
    bool mustCallServerOAuth = false;
    bool waitingForServerResponse = false;
    std::string justPurchasedBaitName;
};

}  // namespace brinvale
