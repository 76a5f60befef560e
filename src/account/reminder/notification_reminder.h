#pragma once

#include "account/account_needs.h"
#include "engine/core/component.h"
#include "foundations/kit/controls.h"
#include "model/account/settings.h"

namespace brinvale {

class AccountOperations;
class PushNotificationsManager;

/// A tick box on a pop-up that turns on that feature's push reminders, and push in general
/// first when needed.
class NotificationReminder : public Component {
public:
    struct Config {
        /// PushGoldMachine or PushDuels.
        SettingsEnum setting;
        AccountNeeds data;
        AccountOperations& server;
        PushNotificationsManager& push;
        ui::TickBoxWidget box;
    };
    explicit NotificationReminder(Config config) : config(config) {}

    /// Each time the owning pop-up opens, which shows the box: see OnEnable.
    void InitialSetup();
    void CheckPressed();

private:
    // The owning pop-up shows the box at every opening, so the box sets itself up then, and the
    // pop-ups need not know of it.
    void OnEnable() override { InitialSetup(); }
    bool* Flag() const;
    void Send(bool on) const;
    void UpdateSetting();
    void EnablePushNotificationsAndTurnOnSetting();
    void ShowTick(bool shown);
    void SetEnabled(bool enabled);

    Config config;
};

/// Adds the tick box to `parent`, for PushGoldMachine or PushDuels.
NotificationReminder& BuildNotificationReminder(SceneObject& parent, SettingsEnum setting,
                                                const AccountNeeds& data, AccountOperations& server,
                                                PushNotificationsManager& push);

}  // namespace brinvale
