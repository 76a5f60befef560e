/*
 * Drives a tick box that switches one push reminder. Each setup shows the stored state, and a
 * press either changes the settings at once or leaves the change with the push manager until the
 * device has subscribed.
 */
#include "account/reminder/notification_reminder.h"

#include "account/push/push_notifications_manager.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "model/account/account_data.h"
#include "server/operations/account.h"

namespace brinvale {

// Points into the shared settings, so writing through it changes them; null for a setting this box
// does not handle.
bool* NotificationReminder::Flag() const {
    SOSettings& settings = config.data.account.playerSettings;
    switch (config.setting) {
        case SettingsEnum::PushGoldMachine: return &settings.PushGoldMachine;
        case SettingsEnum::PushDuels: return &settings.PushDuels;
        default: return nullptr;
    }
}

// Anything but PushGoldMachine goes out as duels, so callers first need a Flag that is not null.
void NotificationReminder::Send(bool on) const {
    if (config.setting == SettingsEnum::PushGoldMachine) {
        config.server.SettingsUpdate_PushGoldMachine(on);
    } else {
        config.server.SettingsUpdate_PushDuels(on);
    }
}

void NotificationReminder::InitialSetup() {
    // A box that waited for a subscription that never came takes taps again.
    SetEnabled(true);
    // With push off in general the box shows no tick, even if the feature's own flag is still on.
    if (!config.data.account.playerSettings.PushNotifications) return ShowTick(false);
    if (bool* flag = Flag()) ShowTick(*flag);
}

void NotificationReminder::CheckPressed() {
    if (!Flag()) return;
    const bool general = config.data.account.playerSettings.PushNotifications;
    if (config.push.UserProvidedConsent()) {
        return general ? UpdateSetting() : EnablePushNotificationsAndTurnOnSetting();
    }
    // The action captures `this`; passing the box as owner lets the manager drop the action if the
    // box is gone.
    config.push.PromptPermissionAndSaveSetting(*this, [this, general] {
        general ? UpdateSetting() : EnablePushNotificationsAndTurnOnSetting();
    });
    // The tick flips ahead of the settings, and the box is locked so that a second press can't
    // queue another change. The waiting action later shows the real value and unlocks it.
    ShowTick(!config.box.tick.Object().IsActive());
    SetEnabled(false);
}

void NotificationReminder::UpdateSetting() {
    bool& flag = *Flag();
    flag = !flag;
    Send(flag);
    ShowTick(flag);
    SetEnabled(true);
}

// Reached with general push off, so the flag is set, not flipped: with a stored flag already on, a
// flip would turn the reminder off.
void NotificationReminder::EnablePushNotificationsAndTurnOnSetting() {
    SOSettings& settings = config.data.account.playerSettings;
    settings.PushNotifications = !settings.PushNotifications;
    config.server.SettingsUpdate_PushNotifications(settings.PushNotifications);
    *Flag() = true;
    Send(true);
    ShowTick(true);
    SetEnabled(true);
}

void NotificationReminder::ShowTick(bool shown) {
    config.box.tick.Object().SetActive(shown);
}

void NotificationReminder::SetEnabled(bool enabled) {
    config.box.button.SetInteractable(enabled);
}

NotificationReminder& BuildNotificationReminder(SceneObject& parent, SettingsEnum setting,
                                                const AccountNeeds& data, AccountOperations& server,
                                                PushNotificationsManager& push) {
    const ui::TickBoxWidget box =
        ui::TickBox(parent, "Reminder",
                    setting == SettingsEnum::PushGoldMachine
                        ? DictionaryKeys::push_notification_reminder_gold_machine
                        : DictionaryKeys::push_notification_reminder_pvp_duels);
    auto& reminder = box.object.Add<NotificationReminder>({setting, data, server, push, box});
    box.onClick.Add(reminder, &NotificationReminder::CheckPressed);
    return reminder;
}

}  // namespace brinvale
