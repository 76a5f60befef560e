/*
 * Remembers each player's recent replies, so that a client whose connection dropped can repeat
 * requests and get the old answers instead of having them carried out again. Replies on the
 * current connection are kept as answered; a new connection turns them into lost ones. A sign-in
 * followed by a reload opens the phase in which lost replies are handed out, and the first request
 * that matches none ends it. What is left then becomes unread, which can still be looked up.
 */
#include "rules/recent_replies.h"

#include <algorithm>

namespace brinvale::devserver {
namespace {

/// Far more than a client has under way: it sends at most one request of most names before the
/// reply.
constexpr std::size_t exchangesKept = 64;

void KeepNewest(std::vector<auto>& exchanges) {
    if (exchanges.size() > exchangesKept) {
        // New exchanges are added at the back, so the oldest go: of 70, the first 6.
        exchanges.erase(exchanges.begin(), exchanges.end() - exchangesKept);
    }
}

}  // namespace

void RecentReplies::SignIn(PlayerId player, int connection) {
    Recent& recent = players[player];
    if (connection == recent.connection) return;
    // Added behind replies already lost, so those of two drops in a row are both kept, oldest
    // first.
    for (Exchange& exchange : recent.answered) recent.lost.push_back(std::move(exchange));
    KeepNewest(recent.lost);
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
        // Searched from the back, so the newest reply to a repeated request is found first.
        const auto found = std::ranges::find(recent.lost.rbegin(), recent.lost.rend(), request,
                                             &Exchange::request);
        if (found != recent.lost.rend()) {
            lost = std::move(found->reply);
            // Each lost reply is handed out once. A reverse iterator's base lies one element
            // further on, hence the step before the erase.
            recent.lost.erase(std::next(found).base());
            return lost;
        }
    }
    // Also a request on another of the player's connections: the client has left it behind.
    recent.stage = Stage::MovedOn;
    for (Exchange& exchange : recent.lost) {
        // A later reply replaces the unread one to the same request, so at most one of each
        // remains.
        std::erase_if(recent.unread,
                      [&](const Exchange& older) { return older.request == exchange.request; });
        recent.unread.push_back(std::move(exchange));
    }
    KeepNewest(recent.unread);
    recent.lost.clear();
    return lost;
}

void RecentReplies::Add(PlayerId player, int connection, std::string request, std::string reply) {
    Recent& recent = players[player];
    // A reply for a connection that has since been replaced is not kept.
    if (connection != recent.connection) return;
    // The newer reply of the same request tells the state more truly.
    const auto same = [&](const Exchange& older) { return older.request == request; };
    // Both removals compare with the request by reference, so they must run before it is moved
    // into the new exchange.
    std::erase_if(recent.answered, same);
    std::erase_if(recent.unread, same);
    recent.answered.push_back({std::move(request), std::move(reply)});
    KeepNewest(recent.answered);
}

std::optional<std::string> RecentReplies::Unread(PlayerId player, int connection,
                                                 std::string_view request) const {
    const auto found = players.find(player);
    if (found == players.end() || found->second.connection != connection) return std::nullopt;
    const std::vector<Exchange>& unread = found->second.unread;
    const auto exchange = std::ranges::find(unread, request, &Exchange::request);
    if (exchange == unread.end()) return std::nullopt;
    // Returns a copy and leaves the exchange in place, so the same question can be asked again.
    return exchange->reply;
}

}  // namespace brinvale::devserver
