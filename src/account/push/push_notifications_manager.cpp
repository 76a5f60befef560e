/*
 * Links the push service's consent and subscription to the player's settings. Consent given here
 * leads, once the device subscribes, to SubscriptionChanged, which sends a new push id to the
 * server and then runs the one action that was waiting.
 */
#include "account/push/push_notifications_manager.h"

#include "engine/core/log.h"
#include "model/account/settings.h"
#include "server/operations/account.h"
#include "services/push/push_service.h"

namespace brinvale {

void PushNotificationsManager::OnCreate() {
    config.service.onSubscriptionChanged = [this](bool subscribed, const std::string& pushId) {
        SubscriptionChanged(subscribed, pushId);
    };
    Log("Push consent {}", UserProvidedConsent() ? "already given" : "not given yet");
}

void PushNotificationsManager::PromptPermissionsAtUserData() {
    if (!config.playerSettings.PushNotifications) return;
    // The id is not sent on this path; it follows through SubscriptionChanged.
    if (!UserProvidedConsent()) return UserAcceptedConsent(true);
    if (config.service.IsSubscribed()) SendPushIdIfNew(config.service.PushId());
}

bool PushNotificationsManager::UserProvidedConsent() const {
    return config.service.ConsentGiven();
}

void PushNotificationsManager::PromptPermissionAndSaveSetting(const Component& owner,
                                                              std::function<void()> action) {
    if (UserProvidedConsent()) {
        // Drops an older waiting action, which would otherwise still run at the next subscription.
        settingDelegate = {};
        return action();
    }
    // Stored before consent is given, in case the service reports the subscription at once. A
    // later request replaces a waiting one.
    settingOwner = Handle<const Component>(owner);
    settingDelegate = std::move(action);
    UserAcceptedConsent(true);
}

void PushNotificationsManager::UserAcceptedConsent(bool userAccepted) {
    if (userAccepted) config.service.GiveConsent();
}

void PushNotificationsManager::SubscriptionChanged(bool subscribed, const std::string& pushId) {
    Log("The push subscription changed: {}", subscribed ? "subscribed" : "not subscribed");
    if (!subscribed) return;
    SendPushIdIfNew(pushId);
    if (!settingDelegate) return;
    // Emptied before the call, so the action runs once and may itself register another.
    const std::function<void()> action = std::exchange(settingDelegate, {});
    if (settingOwner.Get()) action();
}

void PushNotificationsManager::SendPushIdIfNew(const std::string& pushId) {
    if (!pushId.empty() && pushId != config.playerSettings.PushToken)
        config.server.SettingsUpdate_PushToken(pushId);
}

}  // namespace brinvale
