#pragma once

#include "rules/player.h"

#include <deque>
#include <optional>
#include <string_view>

namespace brinvale::devserver {

/// The last replies to each player. Requests carry no id, and the client sends one again on a new
/// connection when its reply was lost; these tell such a repeat from a request that is wrong.
class RecentReplies {
public:
    struct Exchange {
        int connection;
        std::string request;
        std::string reply;
    };

    void Add(PlayerId player, Exchange exchange);
    /// What the very same request was last answered, if that was on another connection.
    std::optional<std::string> Find(PlayerId player, int connection, std::string_view request);

private:
    /// Newest first.
    std::map<PlayerId, std::deque<Exchange>> exchanges;
};

}  // namespace brinvale::devserver
