#pragma once

#include "account/account_needs.h"

namespace brinvale {

class AccountOperations;
class Avatar;
class ChooseUsernamePopUp;
class MinitutorialsManager;
class PlayerProfilePopUp;
class PlayerProfileTutorial;
class SceneObject;

struct ProfilePlaces {
    SceneObject& popUps;
    /// The left rail of the main interface; the avatar button heads it.
    SceneObject& rail;
    /// Above the main interface and below the pop-ups: the profile hint's veil.
    SceneObject& hintCanvas;
};

struct ProfileView {
    Avatar& avatar;
    PlayerProfileTutorial& tutorial;
    ChooseUsernamePopUp& prompt;
    PlayerProfilePopUp& profile;
};

/// The player's avatar button, the profile and avatar pop-ups, the name prompt and the hint. The
/// prompt and the hint count the landed fish that the scene tells them of.
ProfileView BuildProfile(const ProfilePlaces& places, const AccountNeeds& data,
                         AccountOperations& server, MinitutorialsManager& tutorials);

/// The profile and avatar pop-ups alone, for a scene without the main interface's avatar button,
/// where the lists of anglers open them.
void BuildProfilePopUps(SceneObject& popUps, const AccountNeeds& data, AccountOperations& server);

}  // namespace brinvale
