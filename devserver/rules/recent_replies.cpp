#include "rules/recent_replies.h"

#include <algorithm>

namespace brinvale::devserver {
namespace {

/// Room for all that a client has under way.
constexpr std::size_t exchangesKept = 16;
/// The client gives up waiting for a reply after this long without another request, which starts
/// its wait afresh: an exchange further apart from the next one was not awaited when the
/// connection broke.
constexpr int64_t lastMomentSeconds = 10;

}  // namespace

void RecentReplies::Begin(PlayerId player, int connection, std::string_view request, bool reload) {
    Recent& recent = players[player];
    if (connection != recent.connection) {
        recent.lost.clear();
        int64_t next = recent.answered.empty() ? 0 : recent.answered.front().time;
        for (Exchange& exchange : recent.answered) {
            if (next - exchange.time > lastMomentSeconds) break;
            next = exchange.time;
            recent.lost.push_back(std::move(exchange));
        }
        recent.answered.clear();
        recent.connection = connection;
    }
    const bool repeat =
        std::ranges::find(recent.lost, request, &Exchange::request) != recent.lost.end();
    if (!repeat && !reload) recent.lost.clear();
}

std::optional<std::string> RecentReplies::TakeLost(PlayerId player, std::string_view request) {
    std::vector<Exchange>& lost = players[player].lost;
    const auto found = std::ranges::find(lost, request, &Exchange::request);
    if (found == lost.end()) return std::nullopt;
    std::string reply = std::move(found->reply);
    lost.erase(found);
    return reply;
}

void RecentReplies::Add(PlayerId player, std::string request, std::string reply, int64_t time) {
    std::deque<Exchange>& answered = players[player].answered;
    answered.push_front({std::move(request), std::move(reply), time});
    if (answered.size() > exchangesKept) answered.pop_back();
}

}  // namespace brinvale::devserver
