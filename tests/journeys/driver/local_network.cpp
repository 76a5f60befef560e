/*
 * Answers the client's HTTP requests and sockets from a server object in the same process, and
 * holds each answer back until the clock lets it arrive. The server acts during the call that
 * sends the request; Poll later moves transfers on and hands socket arrivals to their handlers.
 * Transfers and sockets belong to whoever asked for them and list themselves here by plain
 * pointer, so the network must outlive them. A break too is told to the client at a later Poll,
 * not from inside the call that caused it.
 */
#include "driver/local_network.h"

#include <deque>

namespace brinvale {
namespace {

constexpr char brokenReason[] = "connection lost";
/// As often as the program steps its server.
constexpr double stepSeconds = 0.1;

/// Brackets the stand-in server's work for `LocalNetwork::onServing`.
class Serving {
public:
    // These nest: Send and Poll hold one while SendPushes opens another, so a listener can hear
    // true twice before the first false and has to count.
    explicit Serving(LocalNetwork& network) : network(network) { network.onServing(true); }
    ~Serving() { network.onServing(false); }
    Serving(const Serving&) = delete;
    Serving& operator=(const Serving&) = delete;

private:
    LocalNetwork& network;
};

}  // namespace

class LocalNetwork::Transfer : public HttpTransfer {
public:
    Transfer(LocalNetwork& network, const HttpRequest& request)
        : broken(network.down),
          network(network),
          path(request.url.substr(request.url.find('/', request.url.find("//") + 2))),
          firstByte(network.Now() + network.delay) {
        network.transfers.push_back(this);
        if (broken) return;
        devserver::HttpCall call{path};
        if (request.form) call.form = devserver::EncodeForm(*request.form);
        const Serving serving(network);
        reply = network.server.Answer(call);
        if (network.editDownload) network.editDownload(path, reply);
    }
    ~Transfer() override { std::erase(network.transfers, this); }

    void Advance() {
        if (done) return;
        if (broken) {
            networkError = brokenReason;
            done = true;
            return;
        }
        const double elapsed = network.Now() - firstByte;
        if (network.stalled || elapsed < 0) return;
        // The status shows from the first byte on, the body with the last. With a transferTime of
        // 0.1, a transfer is at progress 0.5 when 0.05 s have gone by; with 0 it is done at once,
        // and nothing is divided by zero.
        status = reply.status;
        done = elapsed >= network.transferTime;
        progress = done ? 1 : static_cast<float>(elapsed / network.transferTime);
        if (!done) return;
        body = std::move(reply.body);
        network.downloads.push_back(path);
    }

    bool broken;

private:
    LocalNetwork& network;
    std::string path;
    double firstByte;
    devserver::HttpReply reply;
};

class LocalNetwork::Socket : public WebSocket {
public:
    Socket(LocalNetwork& network, Events events)
        : network(network), events(std::move(events)), session(network.server) {
        network.sockets.push_back(this);
        network.down ? Break() : Deliver({Arrival::Opening});
    }
    ~Socket() override { std::erase(network.sockets, this); }

    bool IsOpen() const override { return open; }
    bool IsIdle() const { return arrivals.empty(); }

    void Send(std::string text) override {
        if (!open || ended) return;
        const Serving serving(network);
        std::string reply = session.Answer(text);
        network.messages.push_back(std::move(text));
        if (network.editMessage) network.editMessage(reply);
        Push(std::move(reply));
        // A request can make pushes for any session, such as telling an older one it is over.
        for (Socket* socket : network.sockets) socket->SendPushes();
    }
    void Push(std::string text) { Deliver({Arrival::Message, std::move(text)}); }
    /// What the server has queued for the player who signed in here, if this is the newest
    /// session.
    void SendPushes() {
        if (ended) return;
        const Serving serving(network);
        for (std::string& text : session.TakePushes()) {
            network.pushes.push_back(text);
            Push(std::move(text));
        }
    }
    void Close() override { End({{Arrival::CleanClose}}); }
    void Break() { End({{Arrival::Error}, {Arrival::UncleanClose}}); }

    /// Hands over the next arrival, if it is due. Its handler may drop the socket.
    bool DeliverOne() {
        // The due time must lie strictly in the past. With a delay of 0, a handler that answers
        // each message at once would otherwise keep Poll's loop turning while the clock stands
        // still. As the front alone is looked at, a reply sent after delay falls from 12 to 0.01
        // still waits behind the older one.
        if (arrivals.empty() || arrivals.front().due >= network.Now()) return false;
        // A stall holds back messages, but not the end of a socket that was closed or broken.
        if (network.stalled && !ended) return false;
        const Arrival arrival = std::move(arrivals.front());
        arrivals.pop_front();
        open = arrival.kind == Arrival::Opening || arrival.kind == Arrival::Message;

        // A copy, as a handler that drops the socket destroys `events` while it runs. Nothing of
        // the socket is touched afterwards.
        const Events heard = events;
        switch (arrival.kind) {
            case Arrival::Opening: heard.onOpen(); break;
            case Arrival::Message: heard.onMessage(arrival.text); break;
            case Arrival::Error: heard.onError(brokenReason); break;
            case Arrival::CleanClose: heard.onClose(1000, true); break;
            case Arrival::UncleanClose: heard.onClose(1006, false); break;
        }
        return true;
    }

private:
    struct Arrival {
        enum Kind { Opening, Message, Error, CleanClose, UncleanClose } kind;
        std::string text;
        double due = 0;
    };

    void Deliver(Arrival arrival) {
        arrival.due = network.Now() + network.delay;
        if (!ended) arrivals.push_back(std::move(arrival));
    }

    // The first ending wins, and what was still on its way is thrown out. `last` must not be
    // empty. Its later entries keep a due time of 0, so a break's close follows its error in the
    // same Poll, unless the handler drops the socket.
    void End(std::deque<Arrival> last) {
        if (std::exchange(ended, true)) return;
        arrivals = std::move(last);
        arrivals.front().due = network.Now();
    }

    LocalNetwork& network;
    Events events;
    devserver::GameServer::Session session;
    std::deque<Arrival> arrivals;
    bool open = false;
    bool ended = false;
};

LocalNetwork::LocalNetwork(devserver::GameServer& server, const WallClock& clock)
    : server(server), clock(clock) {}

LocalNetwork::~LocalNetwork() = default;

std::unique_ptr<HttpTransfer> LocalNetwork::Send(HttpRequest request) {
    return std::make_unique<Transfer>(*this, request);
}

std::unique_ptr<WebSocket> LocalNetwork::Connect(const std::string&, WebSocket::Events events) {
    return std::make_unique<Socket>(*this, std::move(events));
}

void LocalNetwork::Poll() {
    // Steps are not caught up: after a jump of 60 s the server is stepped once. nextStep begins at
    // 0, so the first Poll steps it.
    if (Now() >= nextStep) {
        const Serving serving(*this);
        server.Step();
        nextStep = Now() + stepSeconds;
        // At each step, as the real server does: looking each frame would ask the store each frame.
        for (Socket* socket : sockets) socket->SendPushes();
    }
    for (Transfer* transfer : transfers) transfer->Advance();
    // From the start after each arrival, whose handler may have changed the list.
    while (std::ranges::any_of(sockets, &Socket::DeliverOne)) {
    }
}

void LocalNetwork::CutConnections() {
    for (Transfer* transfer : transfers) transfer->broken = true;
    for (Socket* socket : sockets) socket->Break();
}

void LocalNetwork::GoDown() {
    down = true;
    CutConnections();
}

// Goes round editMessage and is not recorded in `pushes`; sockets that have ended ignore it.
void LocalNetwork::Push(const std::string& text) {
    for (Socket* socket : sockets) socket->Push(text);
}

int LocalNetwork::Count(std::string_view operation) const {
    // With the quotes, "fish" does not count "fish_cast". A message counts once, however often it
    // holds the name.
    const std::string quoted = fmt::format("\"{}\"", operation);
    return static_cast<int>(std::ranges::count_if(
        messages, [&](const std::string& text) { return text.find(quoted) != text.npos; }));
}

bool LocalNetwork::IsIdle() const {
    return std::ranges::all_of(sockets, &Socket::IsIdle) &&
           std::ranges::all_of(transfers, &Transfer::done);
}

double LocalNetwork::Now() const {
    return std::chrono::duration<double>(clock.UtcNow().time_since_epoch()).count();
}

}  // namespace brinvale
