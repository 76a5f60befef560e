#pragma once

#include <functional>
#include <string>

#include "model/account/settings.h"

namespace brinvale {

class SceneObject;
class ServerConnectionManager;
struct AccountData;
struct GameData;

/// The push-reminder tick box at the foot of another feature's pop-up, the kit pop-up whose
/// holder is `popUp`. It sets itself up at every opening.
void AddPushReminder(SceneObject& popUp, SettingsEnum setting, GameData& data,
                     ServerConnectionManager& gateway);

/// A tap on `element` opens the profile of the angler that `name` gives at that moment.
void OpenProfileOnTap(SceneObject& element, AccountData& account,
                      std::function<std::string()> name);

}  // namespace brinvale
