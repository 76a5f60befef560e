/*
 * Shows the player's settings and writes back what is tapped. Opening fills the controls from the
 * settings already held, and SetPlayerSettings can fill them again once newer values have come in.
 * A tap changes the held setting, sends the new value and slides the switch without waiting for an
 * answer. Volumes are a separate step, which the two sound handlers take after the setting has
 * changed.
 */
#include "account/settings/settings_screen.h"

#include "account/profile/avatar_pictures.h"
#include "account/settings/change_username.h"
#include "account/settings/push_settings.h"
#include "account/settings/settings_switch.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/device/shell.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundations/foundation_data.h"
#include "foundations/screens/screen_animation.h"
#include "foundations/sound/sound_manager.h"
#include "foundations/text/strings_formater.h"
#include "model/account/account_data.h"
#include "server/operations/account.h"

namespace brinvale {

void SettingsScreen::OnStart() {
    // Uses the values held before the server has answered; SetPlayerSettings applies the volumes
    // again later.
    ApplyVolumes();
    config.server.SettingsGet();
    config.accountStatusText.SetText(
        config.data.foundation.language.GetTranslation(DictionaryKeys::settings_unsecured_account));
}

void SettingsScreen::OpenScreen() {
    // The second test covers a screen that already counts as closed while its animation still
    // shows it.
    if (IsOpened() || config.animation.IsShown()) return;
    Log("Opening Settings Screen");
    SetOpened(true);
    FoundationData& foundation = config.data.foundation;
    foundation.onPopUpOpened.Raise();
    config.loadingIcon.SetActive(true);
    foundation.onScreenOpened.Raise();
    config.changeUsername.DisplayData();
    // The push switches and the avatar are filled from here, since SetPlayerSettings does not
    // touch them.
    config.pushNotifications.Initialize();
    UpdateAvatar();
    config.animation.Open();
    SetPlayerSettings();
}

void SettingsScreen::CloseScreen(bool triggerEvent) {
    // The opening runs to its end first.
    if (!IsOpened() || config.animation.IsOpening()) return;
    // The screen counts as closed before the animation has run, so a second call returns at the
    // test above.
    SetOpened(false);
    FoundationData& foundation = config.data.foundation;
    foundation.onPopUpClosed.Raise();
    // Null means that no event follows. onPopUpClosed is raised at once, but onScreenClosed waits
    // until the animation calls back.
    GameEvent* afterwards = triggerEvent ? &foundation.onScreenClosed : nullptr;
    config.animation.Close([afterwards] {
        if (afterwards) afterwards->Raise();
    });
}

// Sends nothing to the server. The switches jump to their state, so a slide under way is cut
// short.
void SettingsScreen::SetPlayerSettings() {
    const SOSettings& settings = config.data.account.playerSettings;
    ShowAccountPanel(settings.SecuredAccount);
    config.switch_music.SetState(settings.SoundMusic);
    config.switch_sfx.SetState(settings.SoundFX);
    config.switch_weight.SetState(settings.WeightUnits == WeightUnits::KG);
    config.switch_vibration.SetState(settings.Vibration);
    ApplyVolumes();
    const LanguageDictionaryDefinition& language = config.data.foundation.language;
    // A Language of "en" is looked up as "language_en", and the name found is put in capitals
    // after the translated word and a colon.
    config.languageBtnText.SetText(
        language.GetTranslation(DictionaryKeys::settings_LANGUAGE) + ": " +
        StringsFormater::ToUpper(language.GetTranslation("language_" + settings.Language)));
    config.usernameText.SetText(settings.Username);
    config.loadingIcon.SetActive(false);
}

void SettingsScreen::SetAccountSecuredPanel() {
    ShowAccountPanel(true);
}

void SettingsScreen::ShowAccountPanel(bool secured) {
    config.accountStatusText.SetText(config.data.foundation.language.GetTranslation(
        secured ? DictionaryKeys::settings_secured_account
                : DictionaryKeys::settings_unsecured_account));
    config.securedAccountElements.SetActive(secured);
    config.unsecuredAccountElements.SetActive(!secured);
}

void SettingsScreen::UpdateAvatar() {
    config.avatarImage.SetSprite(
        AvatarPicture(GetEngine().resources, config.data.account.playerSettings.Avatar));
}

void SettingsScreen::ApplyVolumes() {
    config.sound.ToggleMusicVolume(config.data.account.playerSettings.SoundMusic);
    config.sound.ToggleSfxVolume(config.data.account.playerSettings.SoundFX);
}

// The member pointers let one body serve several on/off settings; `send` must be the call that
// belongs to `setting`. With Vibration at true it stores false, sends false, slides the switch to
// off and returns false.
bool SettingsScreen::Toggle(bool SOSettings::*setting, void (AccountOperations::*send)(bool),
                            Settings_Switch& control) {
    SOSettings& settings = config.data.account.playerSettings;
    const bool on = !(settings.*setting);
    settings.*setting = on;
    (config.server.*send)(on);
    control.MoveTo(on);
    return on;
}

void SettingsScreen::MusicSwitchClicked() {
    Toggle(&SOSettings::SoundMusic, &AccountOperations::SettingsUpdate_SoundMusic,
           config.switch_music);
    // Toggle has changed only the stored value, so the sound manager must still be told.
    ApplyVolumes();
}

void SettingsScreen::SfxSwitchClicked() {
    Toggle(&SOSettings::SoundFX, &AccountOperations::SettingsUpdate_SoundFX, config.switch_sfx);
    ApplyVolumes();
}

void SettingsScreen::WeightSwitchClicked() {
    SOSettings& settings = config.data.account.playerSettings;
    // The unit is an enum and not a bool, so it cannot go through Toggle. LBS becomes KG and
    // slides the switch on; KG becomes LBS and slides it off.
    const WeightUnits unit =
        settings.WeightUnits == WeightUnits::LBS ? WeightUnits::KG : WeightUnits::LBS;
    config.switch_weight.MoveTo(unit == WeightUnits::KG);
    settings.WeightUnits = unit;
    config.server.SettingsUpdate_WeightUnit(unit);
}

void SettingsScreen::VibrationSwitchClicked() {
    // Toggle gives the new value, so the device buzzes only when vibration has just been turned
    // on.
    if (Toggle(&SOSettings::Vibration, &AccountOperations::SettingsUpdate_Vibration,
               config.switch_vibration)) {
        GetEngine().device.shell.Vibrate(Haptic::HeavyImpact);
    }
}

}  // namespace brinvale
