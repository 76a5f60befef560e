#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace brinvale {

class AccountOperations;
class PushService;
struct SOSettings;

/// Gives the push service consent when the player's settings or a switch ask for push, and tells
/// the server the device's push id.
class PushNotificationsManager : public Component {
public:
    struct Config {
        SOSettings& playerSettings;
        AccountOperations& server;
        PushService& service;
    };
    explicit PushNotificationsManager(Config config) : config(config) {}

    /// At every sign-in.
    void PromptPermissionsAtUserData();
    bool UserProvidedConsent() const;
    /// Runs `action` now when consent is given, else once the device has subscribed. An action
    /// whose owner is gone by then is dropped.
    void PromptPermissionAndSaveSetting(const Component& owner, std::function<void()> action);
    void UserAcceptedConsent(bool userAccepted);

private:
    void OnCreate() override;
    void SubscriptionChanged(bool subscribed, const std::string& pushId);
    void SendPushIdIfNew(const std::string& pushId);

    Config config;
    Handle<const Component> settingOwner;
    std::function<void()> settingDelegate;
};

}  // namespace brinvale
