#include "rules/recent_replies.h"

#include <algorithm>

namespace brinvale::devserver {
namespace {

/// Room for all that a client has under way, and for the sign-ins of a few reconnects.
constexpr std::size_t exchangesKept = 16;

}  // namespace

void RecentReplies::Add(PlayerId player, Exchange exchange) {
    std::deque<Exchange>& recent = exchanges[player];
    recent.push_front(std::move(exchange));
    if (recent.size() > exchangesKept) recent.pop_back();
}

std::optional<std::string> RecentReplies::Find(PlayerId player, int connection,
                                               std::string_view request) {
    const std::deque<Exchange>& recent = exchanges[player];
    const auto last = std::ranges::find(recent, request, &Exchange::request);
    if (last == recent.end() || last->connection == connection) return std::nullopt;
    return last->reply;
}

}  // namespace brinvale::devserver
