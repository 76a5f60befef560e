#pragma once

#include <array>

#include "engine/core/component.h"

namespace brinvale {

class AccountOperations;
class PushNotificationsManager;
class Settings_Switch;
struct SOSettings;

/// The push switches: one for push in general, and six per kind, which take no taps while the
/// general one is off.
class Settings_PushNotifications : public Component {
public:
    enum Kind { GoldMachine, Duels, Locations, Upgrades, Orders, Promotions };

    struct Config {
        SOSettings& playerSettings;
        AccountOperations& server;
        PushNotificationsManager& push;
        Settings_Switch& generalNotificationsSwitch;
        /// In the order of Kind.
        std::array<Settings_Switch*, 6> kindSwitches;
    };
    explicit Settings_PushNotifications(Config config) : config(config) {}

    /// When the settings screen opens.
    void Initialize();
    void SetGeneralState(bool generalState, bool instant);
    void GeneralNotifSwitchClicked();
    void KindSwitchClicked(Kind kind);

private:
    void ToggleGeneral();

    Config config;
};

}  // namespace brinvale
