#pragma once

#include <functional>

#include "duels/duels_needs.h"
#include "foundations/kit/buttons.h"

namespace brinvale {

class Animator;
class DuelsOperations;
class Image;
class ResourcesLoader;
class Text;
class TokenDelivery;

/// The duel's end: who won and how, both scores, and the prize to claim; then back to normal play.
class EndDuelScreen : public Component {
public:
    enum class DuelEndResults {
        normal_win,
        normal_lose,
        legendary_win,
        legendary_lose,
        giveup_win,
        giveup_lose,
        draw
    };

    /// A duellist's half of the screen.
    struct Side {
        Text& name;
        Text& stars;
        Image& avatar;
        /// Green for the winner, red for the loser, or the draw's.
        Image& starsFrame;
        SceneObject& shine;
        /// Over the stars, for the side whose legendary fish ended the duel.
        SceneObject& legendaryBadge;
    };

    struct Prize {
        SceneObject& panel;
        Text& caption;
        Text& amount;
        Image& icon;
        ui::ButtonWidget claimBtn;
    };

    struct Config {
        DuelsNeeds data;
        DuelsOperations& server;
        ResourcesLoader& resources;
        TokenDelivery& tokens;
        /// Loads the fishing scene again, for normal play.
        std::function<void()> reloadScene;
        /// Opens the duel's reward reel, whose end runs `SpinRewardClaimHasFinished`.
        std::function<void()> mustOpenSpinRewardsMachine;
        SceneObject& screenContainer;
        Text& title;
        /// Plays "intro1", "intro2" or "intro3" by the result.
        Animator& resultTitle;
        Text& titleDescription;
        Side player;
        Side opponent;
        Prize prize;
    };
    explicit EndDuelScreen(Config config) : config(std::move(config)) {}

    /// What a result and an end type mean. An unknown end type follows the result, as time up.
    static DuelEndResults ResultOf(std::string_view endType, std::string_view result);

    void MustOpenEndDuelScreen();
    void PlayerStartedFishing() { playerIsFishing = true; }
    void PlayerFinishedFishing();
    void ClaimBtnClicked();
    void ClaimRewardResponse();
    void SpinRewardClaimHasFinished();
    /// The catalogue has come: a legendary win names its fish.
    void FishLabResponse();

private:
    void OnStart() override;
    void OpenEndDuelScreen();
    void SetTitlePanelData();
    void ShowDescription();
    std::string LegendaryFishName() const;
    void ShowPrize();
    void PrizeArrived();
    void CloseScreen();
    Routine CountUpScores();
    std::string FishArgument(std::string_view fish) const;

    Config config;
    DuelEndResults matchResultType = DuelEndResults::normal_win;
    bool playerIsFishing = false;
    bool mustOpenEndDuelScreen = false;
    bool opened = false;
    bool claimHasBeenClicked = false;
    bool waitingForPrize = false;
    bool finished = false;
    bool openedSpinRewardMachine = false;
};

}  // namespace brinvale
