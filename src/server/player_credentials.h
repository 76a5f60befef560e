#pragma once

#include <string>
#include <string_view>

#include "server/operation.h"

namespace brinvale {

class Preferences;

/// Who the player is to the server. The token never goes into the log.
struct PlayerCredentials {
    /// False unless the device holds both parts; half a pair is deleted.
    bool LoadFromPlayerPrefs(Preferences& preferences);
    /// Also stores the pair on the device, at once; false when that failed.
    bool UpdatePlayerCredentials(std::string_view userId, std::string_view accessToken,
                                 Preferences& preferences);
    /// What signs a socket in, and opens every form post.
    Parameters DictionaryValues() const;

    std::string user_id;
    std::string access_token;
    std::string app_version;
};

}  // namespace brinvale
