#pragma once

#include <functional>
#include <string>

#include "account/account_needs.h"
#include "engine/core/component.h"

namespace brinvale {

class Button;
class Image;
class PlayerProfileTutorial;

/// The avatar button: shows the player's or a duel opponent's avatar and opens their profile.
class Avatar : public Component {
public:
    struct Opponent {
        std::string username;
        /// As the server sent it.
        std::string avatar;
    };

    struct Config {
        AccountNeeds data;
        Image& avatarImage;
        Button& button;
        /// The profile hint that points at it, when there is one.
        PlayerProfileTutorial* tutorial = nullptr;
        /// Set for a duel opponent's button.
        std::function<Opponent()> opponent;
    };
    explicit Avatar(Config config) : config(std::move(config)) {}

    void SetTutorial(PlayerProfileTutorial& hint) { config.tutorial = &hint; }
    void UpdateAvatar();
    /// Always the player's own picture.
    void SetPlayerAvatar();
    void OpenPlayerProfile();
    void DisableButton();
    void EnableButton();

private:
    void OnStart() override { UpdateAvatar(); }
    Routine SkipTutorialThenOpen();

    Config config;
};

}  // namespace brinvale
