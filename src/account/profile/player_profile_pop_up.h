/*
 * Declares the profile pop-up, its figures and the scene parts it fills. OpenPlayerProfilePopUp
 * starts a request and DisplayUserInfo shows the reply, so the two run at different times.
 */
#pragma once

#include <array>
#include <functional>

#include "account/account_needs.h"
#include "engine/core/component.h"

namespace brinvale {

class AccountOperations;
class Image;
class Text;
class UIAnimations;

/// Shows a player's figures from the server's profile reply.
class PlayerProfilePopUp : public Component {
public:
    /// The figures, in the order of the list.
    enum Stat {
        Stars,
        Species,
        Legendaries,
        TotalFish,
        LargestCatch,
        DuelsPlayed,
        DuelWinRate,
        CompetitionsWon,
        RestaurantOrders,
        // Has to stay last: its value is the number of figures, here 9, and sizes the arrays of
        // labels and texts.
        StatCount
    };

    struct Config {
        AccountNeeds data;
        AccountOperations& server;
        UIAnimations& popUp;
        Text& title;
        SceneObject& idContainer;
        SceneObject& statsContainer;
        SceneObject& loadingIcon;
        Image& avatarImage;
        Text& userName;
        Text& countryName;
        Image& countryFlagImage;
        SceneObject& onlineIcon;
        SceneObject& offlineIcon;
        Text& onlineStatusText;
        SceneObject& changeButton;
        // Indexed by Stat; each entry has to point at a label before DisplayUserInfo runs.
        std::array<Text*, StatCount> stats;
        // May be empty. CloseWindow calls it, ClosePopUpIfOpen does not.
        std::function<void()> playerProfileTutorialWasClosed;
    };
    explicit PlayerProfilePopUp(Config config) : config(std::move(config)) {}

    void OpenPlayerProfilePopUp();
    void DisplayUserInfo();
    void OpenChangeAvatarPopUp();
    void CloseWindow();
    void ClosePopUpIfOpen();
    void AvatarUpdated();

private:
    void OnStart() override;

    Config config;
    // Lives only from OpenChangeAvatarPopUp to the CloseWindow it calls.
    bool openChangeAvatarPopUpAfterClose = false;
};

}  // namespace brinvale
