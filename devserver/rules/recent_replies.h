#pragma once

#include "rules/player.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brinvale::devserver {

/// The replies that a client may have lost with its previous connection. Requests carry no id:
/// after a reconnect the client signs in, reloads the player's data and then, before anything
/// else, sends again every request it has had no reply to, however old. So a request is a repeat
/// by where it stands on the new connection, never by the time that has passed.
class RecentReplies {
public:
    /// A player has signed in on a connection. What the one before answered may not have been
    /// read.
    void SignIn(PlayerId player, int connection);
    /// Before a signed-in player's request is carried out. If it stands where a repeat does, gives
    /// what the lost connection answered to the very same request, once; any other request shows
    /// that the client has moved on, and the lost replies are forgotten.
    std::optional<std::string> Begin(PlayerId player, int connection, std::string_view request,
                                     bool reload);
    /// A request that was carried out, or answered as a repeat.
    void Add(PlayerId player, int connection, std::string request, std::string reply);
    /// What an earlier connection answered to the very same request, whatever has come between
    /// on the newest, unless one since has answered it again. Only for a request whose repeat
    /// can be answered from the state as it stands, since the client may have read the reply.
    std::optional<std::string> Unread(PlayerId player, int connection,
                                      std::string_view request) const;

private:
    struct Exchange {
        std::string request;
        std::string reply;
    };
    enum class Stage { SigningIn, Repeating, MovedOn };
    struct Recent {
        /// The newest connection that the player signed in on.
        int connection = 0;
        Stage stage = Stage::MovedOn;
        /// On that connection, oldest first.
        std::vector<Exchange> answered;
        /// On the one before, and those it had still to repeat if it broke before moving on.
        std::vector<Exchange> lost;
        /// The lost ones that the client moved on from, oldest first: what it sends on the new
        /// connection before its reload is answered goes ahead of its repeats.
        std::vector<Exchange> unread;
    };

    std::map<PlayerId, Recent> players;
};

}  // namespace brinvale::devserver
