#pragma once

#include <string>

#include "account/account_needs.h"

namespace brinvale {

class AccountOperations;
class PushNotificationsManager;
class SceneObject;
class SettingsScreen;
class SoundManager;

struct SettingsLinks {
    /// Where Get Help leads; the button is hidden while it is empty.
    std::string help;
};

/// The settings screen, built on the screens canvas. Its switches set the volumes of `sound`.
SettingsScreen& BuildSettingsScreen(SceneObject& canvas, const AccountNeeds& data,
                                    AccountOperations& server, PushNotificationsManager& push,
                                    SoundManager& sound, const SettingsLinks& links);

}  // namespace brinvale
