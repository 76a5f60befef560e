/*
 * Builds the socket, game and language file URLs by joining scheme, host and path.
 */
#include "server/server_addresses.h"

#include <fmt/format.h>

namespace brinvale {

std::string ServerAddresses::WebSocketUrl() const {
    // The colons of "[::1]" belong to the host.
    const std::size_t last = gameServer.find_last_of(":]");
    const bool hasPort = last != std::string::npos && gameServer[last] == ':';
    return fmt::format("wss://{}{}", gameServer, hasPort ? "" : ":8443");
}

std::string ServerAddresses::GameUrl(std::string_view path, HTTPMethod method) const {
    return fmt::format("{}://{}{}", method == HTTPMethod::HTTP ? "http" : "https", gameServer,
                       path);
}

std::string ServerAddresses::LocalisationUrl(std::string_view path) const {
    if (localisationServer.empty()) return GameUrl(path);
    return fmt::format("https://{}{}", localisationServer, path);
}

}  // namespace brinvale
