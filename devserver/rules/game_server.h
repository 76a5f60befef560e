#pragma once

#include "rules/catalogue.h"
#include "rules/dice.h"
#include "rules/mail.h"
#include "rules/recent_replies.h"
#include "rules/store.h"
#include "rules/turn.h"

#include <deque>
#include <functional>
#include <map>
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
        /// The pushes waiting for the signed-in player, oldest first, if this is the player's
        /// newest session, the one signed in last; else none. They are sent after the reply in
        /// hand: a caller asks after each reply and after each Step. What it takes is gone from
        /// the queue, so a connection that breaks before sending it loses it, as it does a reply.
        /// A session whose token has been replaced since it signed in takes, once, the error
        /// "account_invalidated" instead, whether or not it is the newest.
        std::vector<std::string> TakePushes();

    private:
        GameServer& server;
        int number;
        std::optional<PlayerId> player;
        /// The one it signed in with, which a recovery of the account elsewhere invalidates.
        std::string accessToken;
        bool toldInvalidated = false;
        /// The store's retokens when the token was last accepted: asking it each step would cost.
        std::optional<std::uint64_t> acceptedAt;
    };

    /// Throws std::runtime_error when a table is missing or wrong.
    explicit GameServer(Config config);

    /// Form posts, bundles, offer icons and language files.
    HttpReply Answer(const HttpCall& call);

    /// Work that comes due with time. Each feature that has some adds it in the constructor, where
    /// game_server.cpp lists them. It runs in a transaction of its own; a throw undoes it and its
    /// pushes.
    using Stepper = std::function<void(Tick&)>;
    void AddStepper(Stepper stepper);
    /// Does what has come due since the step before, by the clock. The program steps ten times a
    /// second, a test whenever it has moved the clock.
    void Step();

    /// Queues a message, a JSON text with "response", for the player's newest session. While the
    /// player has none, because the player has never signed in since the server started or the
    /// connection is gone, it waits for the next. Only the newest are kept.
    void Push(PlayerId player, std::string message);

    const Catalogue& Tables() const { return catalogue; }

private:
    struct Mailbox {
        /// The number of the session that the player signed in on last.
        int session = 0;
        std::deque<std::string> waiting;
    };

    void Post(Pushes& pushes);

    Config config;
    Catalogue catalogue;
    RecentReplies recentReplies;
    int sessionsOpened = 0;
    std::vector<Stepper> steppers;
    int64_t stepped;
    std::map<PlayerId, Mailbox> mailboxes;
};

}  // namespace brinvale::devserver
