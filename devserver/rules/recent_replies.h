#pragma once

#include "rules/player.h"

#include <deque>
#include <optional>
#include <string_view>
#include <vector>

namespace brinvale::devserver {

/// The replies that a client may have lost with its previous connection. Requests carry no id:
/// after a reconnect the client signs in, reloads the player's data and sends again what was still
/// unanswered. Only such a repeat gets its old reply; any other request is carried out afresh.
class RecentReplies {
public:
    /// Before a signed-in player's request is carried out. A new connection takes over the last
    /// moments of the one before; a request that is neither a reload nor one of those shows that
    /// the client has moved on, and they are forgotten.
    void Begin(PlayerId player, int connection, std::string_view request, bool reload);
    /// What the previous connection answered to the very same request, once.
    std::optional<std::string> TakeLost(PlayerId player, std::string_view request);
    /// `time` is in seconds.
    void Add(PlayerId player, std::string request, std::string reply, int64_t time);

private:
    struct Exchange {
        std::string request;
        std::string reply;
        int64_t time;
    };
    struct Recent {
        int connection = 0;
        /// On that connection, newest first.
        std::deque<Exchange> answered;
        std::vector<Exchange> lost;
    };

    std::map<PlayerId, Recent> players;
};

}  // namespace brinvale::devserver
