/*
 * Keeps the requests that await a reply, in one list searched by name and frame. The sent flag
 * separates what went out on the current socket from what must go out again.
 */
#include "server/transport/pending_requests.h"

#include <algorithm>

namespace brinvale {

void PendingRequests::Add(WssRequest request) {
    // It stands in for its twin from the lost socket, or a purchase would go out twice.
    std::erase_if(requests, [&](const WssRequest& older) {
        return request.sent && !older.sent && older.frame == request.frame;
    });
    const auto first = std::ranges::find(requests, request.name, &WssRequest::name);
    // A paired request gets its own entry, as its handler must not be lost; another of a known
    // name only updates the sent flag.
    if (request.ownSetter || first == requests.end()) {
        requests.push_back(std::move(request));
    } else {
        first->sent = first->sent || request.sent;
    }
}

ServerResponseSetter PendingRequests::Answer(std::string_view name) {
    const auto answered = std::ranges::find_if(requests, [name](const WssRequest& request) {
        // A paired request that has not gone out cannot have been answered, so it is passed over.
        return request.name == name && (request.sent || !request.ownSetter);
    });
    if (answered == requests.end()) return {};
    ServerResponseSetter setter = std::move(answered->ownSetter);
    requests.erase(answered);
    return setter;
}

void PendingRequests::MarkAllUnsent() {
    for (WssRequest& request : requests) request.sent = false;
}

std::vector<WssRequest> PendingRequests::TakeUnsent(std::string_view onlyName) {
    std::vector<WssRequest> kept;
    std::vector<WssRequest> unsent;
    for (WssRequest& request : requests) {
        if (request.sent || (!onlyName.empty() && request.name != onlyName)) {
            kept.push_back(std::move(request));
            continue;
        }
        // A later twin takes the place of the earlier one, and so goes to the end of the order.
        std::erase_if(unsent,
                      [&](const WssRequest& older) { return older.frame == request.frame; });
        unsent.push_back(std::move(request));
    }
    requests = std::move(kept);
    return unsent;
}

}  // namespace brinvale
