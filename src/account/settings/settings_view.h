#pragma once

#include <string>

#include "account/account_needs.h"

namespace brinvale {

class AccountOperations;
class PushNotificationsManager;
class SceneObject;
class SettingsScreen;

struct SettingsLinks {
    /// Where Get Help leads; the button is hidden while it is empty.
    std::string help;
};

/// The settings screen, built on the screens canvas.
SettingsScreen& BuildSettingsScreen(SceneObject& canvas, const AccountNeeds& data,
                                    AccountOperations& server, PushNotificationsManager& push,
                                    const SettingsLinks& links);

}  // namespace brinvale
