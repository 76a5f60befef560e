#pragma once

#include "foundations/data/game_event.h"
#include "foundations/data/game_event_of.h"
#include "foundations/data/variable.h"
#include "model/account/profile.h"
#include "model/account/settings.h"
#include "services/adverts/advert_events.h"

namespace brinvale {

enum class ChangeAvatarPopUpOrigin { PlayerProfile, Settings };
using ChangeAvatarOriginVariable = Variable<ChangeAvatarPopUpOrigin>;
using ChangeAvatarOriginReference = Reference<ChangeAvatarPopUpOrigin>;

/// Who the player is: name, settings, profile, and the securing and recovery of the account.
struct AccountData {
    StringVariable playerUsername;
    SOSettings playerSettings;
    GameEvent onSettingsGetResponseReceived;
    GameEvent onMusicSettingUpdated;
    GameEvent onSFXSettingUpdated;
    GameEvent onVibrationSettingUpdated;
    GameEvent onWeightUnitSettingUpdated;
    GameEvent onAvatarSettingUpdated;
    GameEvent onLanguageSettingUpdated;
    GameEvent onPushNotificationsSettingUpdated;
    GameEvent onPushGoldMachineSettingUpdated;
    GameEvent onPushDuelsSettingUpdated;
    GameEvent onPushLocationsSettingUpdated;
    GameEvent onPushUpgradesSettingUpdated;
    GameEvent onPushOrdersSettingUpdated;
    GameEvent onPushPromotionsSettingUpdated;

    StringVariable usernameSuggestion;
    GameEvent onUserNameSettingUpdated;
    GameEvent onUserNameAlreadyExists;
    GameEvent onInvalidUsernameEvent;

    SOProfile playerProfile;
    GameEvent onProfileGetResponseReceived;
    /// Whose profile the profile pop-up shows next, and the request to show it.
    StringVariable profileUsername;
    GameEvent onOpenPlayerProfilePopUp;
    GameEvent onClosePlayerProfilePopUp;
    /// Where the avatar pop-up was opened from, and the request to open it.
    ChangeAvatarOriginVariable changeAvatarOrigin;
    GameEvent onShowChangeAvatarPopUp;
    GameEvent onOpenChangeLanguagePopUp;

    /// The player whom an address belongs to.
    StringVariable usedUsername;
    /// The `...Error` events hand over the server's word for why an address or a code was refused.
    GameEventOf<std::string> onSecureAccountError;
    GameEvent onSecureAccountVerificationSent;
    GameEventOf<std::string> onSecureAccountVerifyError;
    GameEvent onSecureAccountVerifySecured;
    GameEventOf<std::string> onRecoverAccountError;
    GameEvent onRecoverAccountVerificationSent;
    GameEventOf<std::string> onRecoverAccountVerifyError;
    GameEvent onRecoverAccountVerifyPleaseConfirm;
    GameEvent onRecoverAccountVerifyRecovered;

    /// Opens the securing pop-up; told once the account is secured.
    GameEvent mustOpenSecureAccountPopUp;
    GameEvent accountSecuredConfirmation;
    /// Opens the recovery pop-up, and tells that it has closed again.
    GameEvent recoverAccountEvent;
    GameEvent onRecoverAccountPopUpClosed;
    BoolVariable isFromAccountInvalidated;

    GameEvent onPlayerFeedbackReceived;

    AdvertEvents adverts;
};

}  // namespace brinvale
