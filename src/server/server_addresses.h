#pragma once

#include <string>
#include <string_view>

namespace brinvale {

enum class ServerProtocol { WSS, HTTP };
enum class HTTPMethod { HTTP, HTTPS };

/// Where the servers are. Each is a host, or a host and a port as in "localhost:8443".
struct ServerAddresses {
    /// On port 8443, unless the game server is given with a port.
    std::string WebSocketUrl() const;
    /// `path` begins with a slash.
    std::string GameUrl(std::string_view path, HTTPMethod method = HTTPMethod::HTTPS) const;
    std::string LocalisationUrl(std::string_view path) const;

    std::string gameServer;
    /// Empty when the game server hands out the language files too.
    std::string localisationServer = {};
};

}  // namespace brinvale
