#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "server/operation.h"

namespace brinvale {

/// A request on the WebSocket that has had no reply yet.
struct WssRequest {
    std::string name;
    std::string frame;
    /// Only a paired request carries its handler.
    ServerResponseSetter ownSetter;
    /// It went out on the current socket.
    bool sent = false;
};

/// The unanswered requests, oldest first: every paired one, and the first of each other name.
class PendingRequests {
public:
    void Add(WssRequest request);
    /// Removes the request that a message of this name answers, and gives its own handler, if any.
    ServerResponseSetter Answer(std::string_view name);

    /// What went out on the lost socket will never be answered.
    void MarkAllUnsent();
    /// Removes the requests that have not gone out on the current socket, to be sent again; with
    /// a name, only those. Of identical ones only the last is given, so a purchase is made once.
    std::vector<WssRequest> TakeUnsent(std::string_view onlyName = {});

private:
    std::vector<WssRequest> requests;
};

}  // namespace brinvale
