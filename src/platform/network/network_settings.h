#pragma once

#include <chrono>
#include <string>

namespace brinvale {

/// What the HTTP and the WebSocket client have in common.
struct NetworkSettings {
    /// A PEM file of authorities to trust besides the system's. Checks cannot be switched off.
    std::string caFile;
    /// For the name lookup and every handshake together.
    std::chrono::seconds connectTimeOut{10};
    /// The longest silence. A quiet WebSocket is pinged halfway through it.
    std::chrono::seconds idleTimeOut{20};
    std::size_t largestMessage = 4 << 20;
};

}  // namespace brinvale
