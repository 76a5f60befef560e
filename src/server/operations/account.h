/*
 * Declares the account's requests and the parts of the game's data they work on. The calls return
 * nothing: results arrive later, through the account data and its events.
 */
#pragma once

#include <string_view>
#include "foundations/data/game_event.h"
#include "foundations/text/weight_units.h"
#include "server/operations/feature_operations.h"

namespace brinvale {

// Forward declarations are enough here, because the header uses these types only through
// references and pointers to members.
struct AccountData;
struct SOSettings;

struct CurrenciesData;
struct AccountData;
struct FishingData;

/// The parts of the game's data that these replies write.
struct AccountParts {
    explicit AccountParts(GameData& all);

    // These are references into the game's data, not copies, so this struct must not outlive it.
    CurrenciesData& currencies;
    AccountData& account;
    FishingData& fishing;
};

/// The account: securing and recovering it, feedback, the profile and the settings.
class AccountOperations : public OperationsOn<AccountParts> {
public:
    using OperationsOn::OperationsOn;

    void AccountSecure(std::string_view email);
    // Second step of securing, which takes the code along with the email from the first step.
    void AccountSecureVeriry(std::string_view email, std::string_view code);
    void AccountRecover(std::string_view email);
    // The reply raises an error, asks for confirmation or completes the recovery, which restarts
    // the game.
    void AccountRecoverVerify(std::string_view email, std::string_view code);
    // Meant for the case where the previous call was answered with a request to confirm, and needs
    // the same email and code.
    void AccountRecoverVerifyConfirm(std::string_view email, std::string_view code);
    void PlayerFeedback(std::string_view feedback);
    /// An empty name asks for the player's own profile.
    void ProfileGet(std::string_view username = {});
    void SettingsGet();
    void SettingsUpdate_SoundMusic(bool on);
    void SettingsUpdate_SoundFX(bool on);
    void SettingsUpdate_Vibration(bool on);
    void SettingsUpdate_WeightUnit(WeightUnits unit);
    void SettingsUpdate_Avatar(int avatarId);
    void SettingsUpdate_Language(std::string_view languageId);
    void SettingsUpdate_Username(std::string_view username);
    void SettingsUpdate_PushNotifications(bool on);
    void SettingsUpdate_PushGoldMachine(bool on);
    void SettingsUpdate_PushDuels(bool on);
    void SettingsUpdate_PushLocations(bool on);
    void SettingsUpdate_PushUpgrades(bool on);
    void SettingsUpdate_PushOrders(bool on);
    void SettingsUpdate_PushPromotions(bool on);
    void SettingsUpdate_PushToken(std::string_view pushToken);

private:
    // The value and the member pointer must agree on one type, so passing an int for a bool
    // setting does not compile.
    template <class T>
    void UpdateSetting(const char* key, const T& value, T SOSettings::*setting,
                       GameEvent AccountData::*updated);
};

}  // namespace brinvale
