/*
 * Opens a player's profile, waits for the server's figures and shows them. Opening hides the
 * contents behind a loading icon and sends the request; DisplayUserInfo later fills in the reply
 * and swaps the icon for the contents. The name to show is read from the account, so it has to be
 * set before the pop-up opens. Closing may lead on to the avatar choice.
 */
#include "account/profile/player_profile_pop_up.h"

#include <cctype>

#include "account/profile/avatar_pictures.h"
#include "engine/core/engine.h"
#include "engine/device/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundations/foundation_data.h"
#include "foundations/popups/ui_animations.h"
#include "foundations/text/number_formater.h"
#include "foundations/text/weight_units.h"
#include "model/account/account_data.h"
#include "server/operations/account.h"

namespace brinvale {
namespace {

/// Country codes are two ASCII letters.
std::string Lowered(std::string code) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char can hold.
    for (char& letter : code)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return code;
}

}  // namespace

void PlayerProfilePopUp::OnStart() {
    config.server.ProfileGet();
}

void PlayerProfilePopUp::OpenPlayerProfilePopUp() {
    // Hides the figures of the profile shown before until the new reply is displayed.
    config.idContainer.SetActive(false);
    config.statsContainer.SetActive(false);
    config.loadingIcon.SetActive(true);
    AccountData& account = config.data.account;
    const LanguageDictionaryDefinition& language = config.data.foundation.language;
    const bool own = account.profileUsername.Value == account.playerUsername.Value;
    config.title.SetText(
        language.GetTranslation(own ? DictionaryKeys::player_profiles_YOUR_PROFILE
                                    : DictionaryKeys::player_profiles_PLAYER_PROFILE));
    // The player's own profile is requested with an empty name, another player's with the user
    // name.
    config.server.ProfileGet(own ? std::string() : account.profileUsername.Value);
    // Drops a request left from an earlier opening, so that a plain close does not lead to the
    // avatar choice.
    openChangeAvatarPopUpAfterClose = false;
    Preferences& preferences = GetEngine().device.preferences;
    // The same key that PlayerProfileTutorial checks: a player who has opened a profile needs no
    // hint, so its catch counting stops here.
    if (!preferences.HasKey("player_profile_tutorial_shown")) {
        preferences.SetInt("player_profile_tutorial_shown", 1);
        preferences.Save();
    }
    config.popUp.SetTouchBGDelegate([this] { CloseWindow(); });
    config.popUp.Object().SetActive(true);
    config.popUp.PopUp();
}

void PlayerProfilePopUp::DisplayUserInfo() {
    const ProfileInfo& info = config.data.account.playerProfile.Info;
    const LanguageDictionaryDefinition& language = config.data.foundation.language;
    Resources& resources = GetEngine().resources;
    config.idContainer.SetActive(true);
    config.statsContainer.SetActive(true);
    config.loadingIcon.SetActive(false);

    config.avatarImage.SetSprite(AvatarPicture(resources, info.avatar));
    config.userName.SetText(info.username);
    // Translation keys and flag names use lower case, so "FR" becomes "country_fr" and "flags/fr".
    const std::string country = Lowered(info.country);
    config.countryName.SetText(country.empty() ? ""
                                               : language.GetTranslation("country_" + country));
    SpritePtr flag = country.empty() ? nullptr : resources.FindSprite("flags/" + country);
    // Without a country or a matching picture the flag is hidden, so the flag of the last profile
    // does not stay on screen.
    config.countryFlagImage.Object().SetActive(flag != nullptr);
    if (flag) config.countryFlagImage.SetSprite(std::move(flag));

    const bool normal = config.data.foundation.fishingGameStatus.Value == FishingGameStatus::Normal;
    // Outside the normal game status the player is shown as online whatever the reply says.
    const bool online = !normal || info.is_online;
    config.onlineIcon.SetActive(online);
    config.offlineIcon.SetActive(!online);
    config.onlineStatusText.SetText(language.GetTranslation(
        online ? DictionaryKeys::player_profile_online : DictionaryKeys::player_profile_offline));
    // The avatar can be changed only on the player's own profile and only in the normal game
    // status.
    config.changeButton.SetActive(info.is_self && normal);

    using NumberFormater::Format;
    const bool kilograms = config.data.account.playerSettings.WeightUnits == WeightUnits::KG;
    // The texts follow the order of Stat, because the loop below pairs them with the labels by
    // position. A new figure needs its place in both.
    const std::array<std::string, StatCount> texts{
        "<sprite=\"star\" index=0> " + Format(info.total_stars),
        Format(info.species_caught) + " / " + Format(info.species_max),
        Format(info.fish_caught_legendary),
        Format(info.fish_caught),
        kilograms
            ? NumberFormater::General(info.fish_max_weight) + " KG"
            : NumberFormater::General(WeightUnitsConverter::KgToLbs(info.fish_max_weight)) + " LBS",
        Format(info.duel_played),
        NumberFormater::General(info.duel_win_rate) + "%",
        Format(info.competitions_won),
        Format(info.restaurant_orders),
    };
    for (std::size_t stat = 0; stat < texts.size(); ++stat)
        config.stats[stat]->SetText(texts[stat]);
}

void PlayerProfilePopUp::OpenChangeAvatarPopUp() {
    // The flag has to be set before CloseWindow, which reads it to choose what follows.
    openChangeAvatarPopUpAfterClose = true;
    config.data.account.changeAvatarOrigin.SetValue(ChangeAvatarPopUpOrigin::PlayerProfile);
    CloseWindow();
}

void PlayerProfilePopUp::CloseWindow() {
    AccountData& account = config.data.account;
    // Reading the flag also clears it, so one request opens the avatar choice once.
    const bool reopen = std::exchange(openChangeAvatarPopUpAfterClose, false);
    config.popUp.PopOut(true, reopen ? &account.onShowChangeAvatarPopUp : nullptr);
    // Called at every close through here, whether or not the hint was ever shown.
    if (config.playerProfileTutorialWasClosed) config.playerProfileTutorialWasClosed();
}

// Closes with no follow-up: neither the avatar choice nor the closing callback is triggered.
void PlayerProfilePopUp::ClosePopUpIfOpen() {
    if (config.popUp.Object().IsActiveInHierarchy()) config.popUp.PopOut();
}

// Takes the picture from the player's settings, not from the profile reply, which may still hold
// the old avatar.
void PlayerProfilePopUp::AvatarUpdated() {
    config.avatarImage.SetSprite(
        AvatarPicture(GetEngine().resources, config.data.account.playerSettings.Avatar));
}

}  // namespace brinvale
