/*
 * Attaches two account features to other features' interface objects: the push reminder in a
 * pop-up and the profile opened by a tap.
 */
#include "scenes/account_hooks.h"

#include "account/push/push_notifications_manager.h"
#include "account/reminder/notification_reminder.h"
#include "engine/core/scene_object.h"
#include "foundations/kit/kit.h"
#include "model/game_data.h"
#include "server/operations/account.h"
#include "server/server_connection_manager.h"

namespace brinvale {

void AddPushReminder(SceneObject& popUp, SettingsEnum setting, GameData& data,
                     ServerConnectionManager& gateway) {
    auto* push = gateway.Object().Find<PushNotificationsManager>();
    SceneObject* body = popUp.FindDescendant("Body");
    // Without a push manager or a "Body" the pop-up just goes without the reminder.
    if (!push || !body) return;
    BuildNotificationReminder(*body, setting, data, gateway.Operations<AccountOperations>(), *push);
}

void OpenProfileOnTap(SceneObject& element, AccountData& account,
                      std::function<std::string()> name) {
    ui::Pressable(element).onClick.Add(element, [&account, name = std::move(name)] {
        // The name is set before the event is raised, so listeners find the tapped player's name.
        account.profileUsername.SetValue(name());
        account.onOpenPlayerProfilePopUp.Raise();
    });
}

}  // namespace brinvale
