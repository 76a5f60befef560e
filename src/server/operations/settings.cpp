/*
 * Sends the profile and settings requests and stores the answers in the account's data. Most
 * settings go through UpdateSetting, which sends one key and copies the same key back from the
 * reply, so the stored value is the server's and not the one asked for. Weight unit, username and
 * push token have handlers of their own, because their replies need converting, checking or
 * ignoring. Handlers that store something do so before raising their event.
 */
#include "server/operations/account.h"

#include "model/account/account_data.h"
#include "model/currencies/currencies_data.h"
#include "model/fishing/fishing_data.h"
#include "server/message.h"
#include "server/operations/totals.h"
#include "server/server_connection_manager.h"

namespace brinvale {
namespace {

// One shape for both outcomes: a refusal fills an error field and perhaps a suggestion, while a
// success fills the name, the free change flag and the pearls.
struct UsernameUpdateResponse {
    WIRE(std::string, username);
    WIRE(std::string, username_error);
    WIRE(std::string, error);
    WIRE(std::string, username_suggestion);
    WIRE(bool, username_free_change);
    WIRE(int, pearls, -1);
};

// Builds the operation shared by all settings; the single key says which one changes.
Operation SettingsUpdate(Parameter setting) {
    return {.name = "settings_update", .keys = {std::move(setting)}, .paired = true};
}

void SetSettingsGetResponse(const AccountParts& data, const Message& message) {
    data.account.playerSettings.SetCompleteSettings(message.Read<CompleteSettings>());
    data.account.onSettingsGetResponseReceived.Raise();
}

void SetWeightUnitResponse(const AccountParts& data, const Message& message) {
    // StartingSettings is read for its Units() conversion. UpdateSetting would store the field as
    // it came, so this setting does not use it.
    data.account.playerSettings.WeightUnits = message.Read<StartingSettings>().Units();
    data.account.onWeightUnitSettingUpdated.Raise();
}

void SetUsernameResponse(const AccountParts& data, const Message& message) {
    const auto reply = message.Read<UsernameUpdateResponse>();
    AccountData& account = data.account;
    // Tested before the general check below, which would otherwise report a taken name as an
    // invalid one and lose the suggestion.
    if (reply.username_error == "already_exists") {
        account.usernameSuggestion.SetValue(reply.username_suggestion);
        return account.onUserNameAlreadyExists.Raise();
    }
    // Either field is enough to refuse the name. Returning here leaves the old name, the free
    // change flag and the pearls untouched.
    if (!reply.username_error.empty() || !reply.error.empty())
        return account.onInvalidUsernameEvent.Raise();

    account.playerSettings.Username = reply.username;
    account.playerSettings.UsernameFreeChange = reply.username_free_change;
    data.currencies.SetTotal(Currencies::LegendaryPearl, reply.pearls);
    // The name is kept twice, in the settings and in this observable value, and both must change
    // together.
    account.playerUsername.SetValue(reply.username);
    account.onUserNameSettingUpdated.Raise();
}

// Keeps the profile of whichever player was asked for, replacing the one shown before.
void SetPlayerProfileGetResponse(bool ownProfile, const AccountParts& data,
                                 const Message& message) {
    const auto reply = message.Read<ProfileInfo>();
    data.account.playerProfile.Info = reply;
    // Another player's catch count must not overwrite the player's own. A negative count becomes 0
    // first, since casting -1 to unsigned would give 4294967295.
    if (ownProfile)
        data.fishing.playerCaughtFish.SetValue(
            static_cast<unsigned>(std::max(reply.fish_caught, 0)));
    data.account.onProfileGetResponseReceived.Raise();
}

}  // namespace

// The type T is deduced from both the value and the member pointer, so the two must agree exactly.
// The key is captured as a bare pointer and read again when the reply arrives, so callers must
// pass a string literal or something that lives as long.
template <class T>
void AccountOperations::UpdateSetting(const char* key, const T& value, T SOSettings::*setting,
                                      GameEvent AccountData::*updated) {
    Send(SettingsUpdate({key, value}), [=](const AccountParts& data, const Message& message) {
        // Reads the reply's field under the key that was sent. If the server answers with another
        // value, that one is stored.
        data.account.playerSettings.*setting = message.Field<T>(key);
        (data.account.*updated).Raise();
    });
}

// An empty name asks for the player's own profile. That is settled here as a bool, so the handler
// does not hold on to the caller's string view.
void AccountOperations::ProfileGet(std::string_view username) {
    Send({.name = "profile_get",
          .keys = {Parameter::UnlessEmpty("username", username)},
          .paired = true},
         std::bind_front(SetPlayerProfileGetResponse, username.empty()));
}

void AccountOperations::SettingsGet() {
    Send({"settings_get"}, SetSettingsGetResponse);
}

void AccountOperations::SettingsUpdate_WeightUnit(WeightUnits unit) {
    // Any unit other than LBS is sent as kg.
    Send(SettingsUpdate({"weight_unit", unit == WeightUnits::LBS ? "lbs" : "kg"}),
         SetWeightUnitResponse);
}

void AccountOperations::SettingsUpdate_Username(std::string_view username) {
    Operation rename = SettingsUpdate({"username", username});
    // Over HTTP the `error` of any reply may be a server error, such as an invalidated account, so
    // only the word that refuses a name is the handler's. `username_error` always is.
    rename.ownError = "invalid_username";
    // A refusal with that word therefore reaches SetUsernameResponse, which raises the invalid
    // name event.
    Send(rename, SetUsernameResponse);
}

void AccountOperations::SettingsUpdate_PushToken(std::string_view pushToken) {
    // The reply only says that the server holds some id, so there is nothing to store.
    Send(SettingsUpdate({"push_token", pushToken}), [](const AccountParts&, const Message&) {});
}

void AccountOperations::SettingsUpdate_Avatar(int avatarId) {
    UpdateSetting("avatar", avatarId, &SOSettings::Avatar, &AccountData::onAvatarSettingUpdated);
}

void AccountOperations::SettingsUpdate_Language(std::string_view languageId) {
    // Copied into a std::string because the Language member is one; a string view would give T two
    // conflicting types.
    UpdateSetting("language", std::string(languageId), &SOSettings::Language,
                  &AccountData::onLanguageSettingUpdated);
}

void AccountOperations::SettingsUpdate_SoundMusic(bool on) {
    UpdateSetting("sound_music", on, &SOSettings::SoundMusic, &AccountData::onMusicSettingUpdated);
}

void AccountOperations::SettingsUpdate_SoundFX(bool on) {
    UpdateSetting("sound_fx", on, &SOSettings::SoundFX, &AccountData::onSFXSettingUpdated);
}

void AccountOperations::SettingsUpdate_Vibration(bool on) {
    UpdateSetting("vibration", on, &SOSettings::Vibration, &AccountData::onVibrationSettingUpdated);
}

void AccountOperations::SettingsUpdate_PushNotifications(bool on) {
    UpdateSetting("push_notifications", on, &SOSettings::PushNotifications,
                  &AccountData::onPushNotificationsSettingUpdated);
}

void AccountOperations::SettingsUpdate_PushGoldMachine(bool on) {
    UpdateSetting("push_gold_machine", on, &SOSettings::PushGoldMachine,
                  &AccountData::onPushGoldMachineSettingUpdated);
}

void AccountOperations::SettingsUpdate_PushDuels(bool on) {
    UpdateSetting("push_duels", on, &SOSettings::PushDuels,
                  &AccountData::onPushDuelsSettingUpdated);
}

void AccountOperations::SettingsUpdate_PushLocations(bool on) {
    UpdateSetting("push_locations", on, &SOSettings::PushLocations,
                  &AccountData::onPushLocationsSettingUpdated);
}

void AccountOperations::SettingsUpdate_PushUpgrades(bool on) {
    UpdateSetting("push_upgrades", on, &SOSettings::PushUpgrades,
                  &AccountData::onPushUpgradesSettingUpdated);
}

void AccountOperations::SettingsUpdate_PushOrders(bool on) {
    UpdateSetting("push_orders", on, &SOSettings::PushOrders,
                  &AccountData::onPushOrdersSettingUpdated);
}

void AccountOperations::SettingsUpdate_PushPromotions(bool on) {
    UpdateSetting("push_promotions", on, &SOSettings::PushPromotions,
                  &AccountData::onPushPromotionsSettingUpdated);
}

}  // namespace brinvale
