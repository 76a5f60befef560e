#pragma once

#include <string>

#include "account/account_needs.h"
#include "engine/core/component.h"
#include "foundations/screens/screenable.h"

namespace brinvale {

class AccountOperations;
class Image;
class ScreenAnimation;
class SceneObject;
class Settings_ChangeUsername;
class Settings_PushNotifications;
class Settings_Switch;
class SoundManager;
class Text;
struct SOSettings;

inline constexpr ScreenKey settingsScreen{"Settings"};

/// The screen in which the player changes every setting that the server keeps for them.
class SettingsScreen : public Component, public IScreenable {
public:
    struct Config {
        AccountNeeds data;
        AccountOperations& server;
        SoundManager& sound;
        ScreenAnimation& animation;
        Settings_Switch& switch_music;
        Settings_Switch& switch_sfx;
        /// On is kilograms.
        Settings_Switch& switch_weight;
        Settings_Switch& switch_vibration;
        Settings_ChangeUsername& changeUsername;
        Settings_PushNotifications& pushNotifications;
        Image& avatarImage;
        Text& usernameText;
        Text& accountStatusText;
        SceneObject& securedAccountElements;
        SceneObject& unsecuredAccountElements;
        Text& languageBtnText;
        SceneObject& loadingIcon;
    };
    explicit SettingsScreen(Config config) : IScreenable(settingsScreen), config(config) {}

    void OpenScreen() override;
    /// By the player's hand.
    void CloseScreen() { CloseScreen(true); }
    void CloseScreen(bool triggerEvent) override;

    /// Shows what the settings hold.
    void SetPlayerSettings();
    void SetAccountSecuredPanel();
    void UpdateAvatar();

    void MusicSwitchClicked();
    void SfxSwitchClicked();
    void WeightSwitchClicked();
    void VibrationSwitchClicked();

private:
    void OnStart() override;
    void ShowAccountPanel(bool secured);
    void ApplyVolumes();
    /// Inverts a switched setting, tells the server and slides the switch; gives the new value.
    bool Toggle(bool SOSettings::*setting, void (AccountOperations::*send)(bool),
                Settings_Switch& control);

    Config config;
};

}  // namespace brinvale
