/*
 * Keeps the player's id and token in memory and in the device's preferences, and lays them out as
 * request parameters with the app version.
 */
#include "server/player_credentials.h"

#include "engine/device/preferences.h"

namespace brinvale {
namespace {

// These two names serve both as preference keys and as parameter names in requests. Changing one
// would lose sight of the accounts already stored and alter what the server receives.
constexpr std::string_view userIdKey = "user_id";
constexpr std::string_view accessTokenKey = "access_token";

}  // namespace

bool PlayerCredentials::LoadFromPlayerPrefs(Preferences& preferences) {
    user_id = preferences.GetString(userIdKey);
    access_token = preferences.GetString(accessTokenKey);
    if (!user_id.empty() && !access_token.empty()) return true;
    user_id.clear();
    access_token.clear();
    preferences.DeleteKey(userIdKey);
    preferences.DeleteKey(accessTokenKey);
    return false;
}

bool PlayerCredentials::UpdatePlayerCredentials(std::string_view userId,
                                                std::string_view accessToken,
                                                Preferences& preferences) {
    user_id = userId;
    access_token = accessToken;
    preferences.SetString(userIdKey, user_id);
    preferences.SetString(accessTokenKey, access_token);
    return preferences.Save();
}

// The app version is not loaded or stored here; it has to be set on the struct beforehand.
Parameters PlayerCredentials::DictionaryValues() const {
    return {{userIdKey, user_id}, {accessTokenKey, access_token}, {"app_version", app_version}};
}

}  // namespace brinvale
