/*
 * Shows an avatar on its button and opens the matching profile. The opponent callback decides
 * whose it is: when set, picture and name come from it, otherwise from the account.
 */
#include "account/profile/avatar.h"

#include "account/profile/avatar_pictures.h"
#include "account/profile/player_profile_tutorial.h"
#include "engine/core/engine.h"
#include "engine/time/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "model/account/account_data.h"

namespace brinvale {

void Avatar::UpdateAvatar() {
    if (!config.opponent) return SetPlayerAvatar();
    config.avatarImage.SetSprite(AvatarPicture(GetEngine().resources, config.opponent().avatar));
}

void Avatar::SetPlayerAvatar() {
    config.avatarImage.SetSprite(
        AvatarPicture(GetEngine().resources, config.data.account.playerSettings.Avatar));
}

void Avatar::OpenPlayerProfile() {
    AccountData& account = config.data.account;
    // The name is stored before the event is raised, because the profile pop-up reads it when it
    // opens.
    account.profileUsername.SetValue(config.opponent ? config.opponent().username
                                                     : account.playerUsername.Value);
    if (config.tutorial && config.tutorial->IsActivated()) {
        StartRoutine(SkipTutorialThenOpen());
    } else {
        account.onOpenPlayerProfilePopUp.Raise();
    }
}

Routine Avatar::SkipTutorialThenOpen() {
    config.tutorial->SkipTutorial();
    // Matches the half second after which the hint puts the lifted button back, so the profile
    // does not open over a running hint.
    co_await Seconds(0.5f);
    config.data.account.onOpenPlayerProfilePopUp.Raise();
}

void Avatar::DisableButton() {
    config.button.SetInteractable(false);
}

void Avatar::EnableButton() {
    config.button.SetInteractable(true);
}

}  // namespace brinvale
