#include "rules/recent_replies.h"

#include <algorithm>

namespace brinvale::devserver {
namespace {

/// Far more than a client has under way: it sends at most one request of most names before the
/// reply.
constexpr std::size_t exchangesKept = 64;

}  // namespace

void RecentReplies::SignIn(PlayerId player, int connection) {
    Recent& recent = players[player];
    if (connection == recent.connection) return;
    for (Exchange& exchange : recent.answered) recent.lost.push_back(std::move(exchange));
    if (recent.lost.size() > exchangesKept) {
        recent.lost.erase(recent.lost.begin(), recent.lost.end() - exchangesKept);
    }
    recent.answered.clear();
    recent.connection = connection;
    recent.stage = Stage::SigningIn;
}

std::optional<std::string> RecentReplies::Begin(PlayerId player, int connection,
                                                std::string_view request, bool reload) {
    Recent& recent = players[player];
    std::optional<std::string> lost;
    if (connection == recent.connection && recent.stage == Stage::SigningIn && reload) {
        recent.stage = Stage::Repeating;
        return lost;
    }
    if (connection == recent.connection && recent.stage == Stage::Repeating && !reload) {
        const auto found = std::ranges::find(recent.lost.rbegin(), recent.lost.rend(), request,
                                             &Exchange::request);
        if (found != recent.lost.rend()) {
            lost = std::move(found->reply);
            recent.lost.erase(std::next(found).base());
            return lost;
        }
    }
    // Also a request on another of the player's connections: the client has left it behind.
    recent.stage = Stage::MovedOn;
    recent.lost.clear();
    return lost;
}

void RecentReplies::Add(PlayerId player, int connection, std::string request, std::string reply) {
    Recent& recent = players[player];
    if (connection != recent.connection) return;
    // The newer reply of the same request tells the state more truly.
    std::erase_if(recent.answered, [&](const Exchange& older) { return older.request == request; });
    recent.answered.push_back({std::move(request), std::move(reply)});
    if (recent.answered.size() > exchangesKept) recent.answered.erase(recent.answered.begin());
}

}  // namespace brinvale::devserver
