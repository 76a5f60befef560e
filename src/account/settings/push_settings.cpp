/*
 * Keeps the push settings, the server and the switches in step when the player taps. A table pairs
 * each kind with its setting and its server call, so one handler serves all six. A general tap
 * goes through the push manager first, and the change happens in the callback given to it. Turning
 * the general switch greys or frees the kind switches but leaves their own settings as they were.
 */
#include "account/settings/push_settings.h"

#include "account/push/push_notifications_manager.h"
#include "account/settings/settings_switch.h"
#include "model/account/settings.h"
#include "server/operations/account.h"

namespace brinvale {
namespace {

struct KindSetting {
    bool SOSettings::*flag;
    void (AccountOperations::*send)(bool);
};

// The row order must match Kind and Config::kindSwitches, since one index serves all three: Duels
// is 1, so it picks PushDuels and the second switch.
constexpr std::array<KindSetting, 6> kinds{{
    {&SOSettings::PushGoldMachine, &AccountOperations::SettingsUpdate_PushGoldMachine},
    {&SOSettings::PushDuels, &AccountOperations::SettingsUpdate_PushDuels},
    {&SOSettings::PushLocations, &AccountOperations::SettingsUpdate_PushLocations},
    {&SOSettings::PushUpgrades, &AccountOperations::SettingsUpdate_PushUpgrades},
    {&SOSettings::PushOrders, &AccountOperations::SettingsUpdate_PushOrders},
    {&SOSettings::PushPromotions, &AccountOperations::SettingsUpdate_PushPromotions},
}};

}  // namespace

void Settings_PushNotifications::Initialize() {
    for (std::size_t kind = 0; kind < kinds.size(); ++kind)
        config.kindSwitches[kind]->SetState(config.playerSettings.*kinds[kind].flag);
    // Comes after the loop, because a greyed switch hides one of its labels by its state, which
    // must be set by then.
    SetGeneralState(config.playerSettings.PushNotifications, true);
}

void Settings_PushNotifications::SetGeneralState(bool generalState, bool instant) {
    if (instant) {
        config.generalNotificationsSwitch.SetState(generalState);
    } else {
        config.generalNotificationsSwitch.MoveTo(generalState);
    }
    for (Settings_Switch* kind : config.kindSwitches) kind->SetInteractableState(generalState);
}

void Settings_PushNotifications::GeneralNotifSwitchClicked() {
    config.push.PromptPermissionAndSaveSetting(*this, [this] { ToggleGeneral(); });
}

void Settings_PushNotifications::ToggleGeneral() {
    // Worked out here and not at the tap, so it inverts whatever the setting holds when the
    // callback runs.
    const bool on = !config.playerSettings.PushNotifications;
    config.playerSettings.PushNotifications = on;
    config.server.SettingsUpdate_PushNotifications(on);
    SetGeneralState(on, false);
}

void Settings_PushNotifications::KindSwitchClicked(Kind kind) {
    const KindSetting& setting = kinds[kind];
    const bool on = !(config.playerSettings.*setting.flag);
    config.playerSettings.*setting.flag = on;
    (config.server.*setting.send)(on);
    config.kindSwitches[kind]->MoveTo(on);
}

}  // namespace brinvale
