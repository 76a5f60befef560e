#pragma once

#include "rules/catalogue.h"
#include "rules/dice.h"
#include "rules/mail.h"
#include "rules/recent_replies.h"
#include "rules/store.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace brinvale::devserver {

/// Longer messages and form posts are refused.
inline constexpr size_t maxRequestBytes = 1 << 20;

struct HttpCall {
    /// As it stands in the address, from the first slash on.
    std::string path;
    /// The URL-encoded body of a POST; absent for a GET.
    std::optional<std::string> form;
};

/// The body of a form post, for callers in the same process.
std::string EncodeForm(const std::vector<std::pair<std::string, std::string>>& fields);

struct HttpReply {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
};

/// The game and localisation servers without their sockets: texts in, texts out.
class GameServer {
public:
    struct Config {
        /// Holds tables/, bundles/, assets/ and languages/.
        std::string contentFolder;
        Store& store;
        Dice& dice;
        /// Seconds since 1970, UTC.
        std::function<int64_t()> clock;
        /// What a newly registered player owns: a row of starters.tsv.
        std::string starter = "new";
        /// The country of new players, lower case.
        std::string country = "us";
        Postbox post = [](const Letter&) {};
    };

    /// One WebSocket connection. It remembers who signed in, and must not outlive the server.
    class Session {
    public:
        explicit Session(GameServer& server) : server(server), number(++server.sessionsOpened) {}

        /// Every message gets exactly one reply; a refused one gets the message "error".
        std::string Answer(std::string_view message);

    private:
        GameServer& server;
        int number;
        std::optional<PlayerId> player;
        /// The one it signed in with, which a recovery of the account elsewhere invalidates.
        std::string accessToken;
    };

    /// Throws std::runtime_error when a table is missing or wrong.
    explicit GameServer(Config config);

    /// Form posts, bundles, offer icons and language files.
    HttpReply Answer(const HttpCall& call);

    const Catalogue& Tables() const { return catalogue; }

private:
    Config config;
    Catalogue catalogue;
    RecentReplies recentReplies;
    int sessionsOpened = 0;
};

}  // namespace brinvale::devserver
