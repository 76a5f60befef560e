/*
 * Turns the state of connections run by the SocketWorker into events on the thread that calls
 * Poll. Connect creates a Session, which hands its channel to the worker, and returns a Socket
 * that forwards to it. Poll lets each session compare its own state with the channel's flags, fire
 * the handlers and move on, then removes those that are over. The client and the Socket share
 * ownership of a session, so a handler may destroy its Socket while Deliver is still running.
 */
#include "platform/network/web_socket_client.h"

#include "engine/core/log.h"
#include "platform/network/socket_worker.h"

namespace brinvale {

/// The main thread's side of a connection. It outlives a socket that is dropped by its own handler.
class WebSocketClient::Session {
public:
    Session(WebSocketClient& client, const std::string& url, WebSocket::Events events)
        : worker(*client.worker),
          events(std::move(events)),
          channel(std::make_shared<SocketChannel>(url)),
          connectDeadline(std::chrono::steady_clock::now() + client.connectTimeOut) {
        worker.Start(channel);
    }

    bool IsOpen() const { return state == State::Open; }
    bool IsOver() const { return state == State::Over; }

    void Send(std::string text) {
        if (!IsOpen()) return;
        // A full queue is only noted here; Deliver ends the connection later, so that Send itself
        // fires no event.
        if (!channel->outgoing.Push(std::move(text))) overflowed = true;
        worker.Wake();
    }

    // An open connection waits in Closing until the worker reports its end, and then fires
    // onClose. One that is still connecting is over at once and fires nothing.
    void Close() { Leave(IsOpen() || state == State::Closing ? State::Closing : State::Over); }

    void Drop() {
        dropped = true;
        Leave(State::Over);
    }

    void Deliver() {
        // Read first, so that every message is delivered before the end.
        const bool ended = channel->ended;
        if (state == State::Connecting && channel->opened) {
            state = State::Open;
            Fire(events.onOpen);
        }
        // The rest waits for the next frame: a flood must not hold this one for ever.
        constexpr int messagesPerFrame = 100;
        // The state is tested again each round, as a handler may close or destroy the socket. With
        // 250 messages waiting, three polls deliver 100, 100 and 50, and an end is reported in the
        // third.
        for (int count = 0; IsOpen(); ++count) {
            if (count == messagesPerFrame) return;
            const auto text = channel->incoming.Pop();
            if (!text) break;
            Fire(events.onMessage, *text);
        }

        if (IsOver()) return;
        if (ended) {
            End(channel->error);
        } else if (overflowed) {
            End("Too many unsent messages");
        } else if (state == State::Connecting &&
                   std::chrono::steady_clock::now() > connectDeadline) {
            End("Connecting timed out");
        }
    }

private:
    enum class State { Connecting, Open, Closing, Over };

    void Leave(State next) {
        state = next;
        channel->closing = true;
        worker.Wake();
    }

    void End(const std::string& error) {
        // Comes before the events, so that a handler already sees the socket as closed and its
        // Send does nothing.
        Leave(State::Over);
        if (error.empty()) return Fire(events.onClose, channel->closeCode, true);
        Fire(events.onError, error);
        Fire(events.onClose, int{LWS_CLOSE_STATUS_ABNORMAL_CLOSE}, false);
    }

    void Fire(const auto& event, const auto&... args) {
        // Tested for each event: if onError destroys the socket, the onClose after it is not
        // fired.
        if (event && !dropped) Guarded([&] { event(args...); });
    }

    SocketWorker& worker;
    WebSocket::Events events;
    std::shared_ptr<SocketChannel> channel;
    std::chrono::steady_clock::time_point connectDeadline;
    State state = State::Connecting;
    bool overflowed = false;
    bool dropped = false;
};

class WebSocketClient::Socket : public WebSocket {
public:
    explicit Socket(std::shared_ptr<Session> session) : session(std::move(session)) {}
    ~Socket() override { session->Drop(); }

    bool IsOpen() const override { return session->IsOpen(); }
    void Send(std::string text) override { session->Send(std::move(text)); }
    void Close() override { session->Close(); }

private:
    std::shared_ptr<Session> session;
};

WebSocketClient::WebSocketClient(const NetworkSettings& settings)
    : connectTimeOut(settings.connectTimeOut), worker(std::make_unique<SocketWorker>(settings)) {}

// Defined here because SocketWorker and Session are incomplete types in the header.
WebSocketClient::~WebSocketClient() = default;

std::unique_ptr<WebSocket> WebSocketClient::Connect(const std::string& url,
                                                    WebSocket::Events events) {
    return std::make_unique<Socket>(
        sessions.emplace_back(std::make_shared<Session>(*this, url, std::move(events))));
}

void WebSocketClient::Poll() {
    // By index: a handler may open another socket, whose events wait for the next poll.
    for (std::size_t i = 0, count = sessions.size(); i < count; ++i) sessions[i]->Deliver();
    // Removal waits until the loop is done, since it shifts the indexes. A Socket that is still
    // held keeps its session, which reports itself as not open.
    std::erase_if(sessions, [](const auto& session) { return session->IsOver(); });
}

}  // namespace brinvale
