/*
 * Stands in for the network: a test queues steps on an exchange or connection, and Poll plays them
 * to the game. Nothing arrives before the next Poll. Exchanges and connections stay listed after
 * the game lets go of them, so a test can still read what was sent.
 */
#include "support/fake_network.h"

namespace brinvale {
namespace {

// Ties its lifetime to the exchange: once the game destroys the transfer, the pointer is null and
// Poll plays no more steps.
struct FakeTransfer : HttpTransfer {
    explicit FakeTransfer(FakeNetwork::Exchange& exchange) : exchange(exchange) {
        exchange.transfer = this;
    }
    ~FakeTransfer() override { exchange.transfer = nullptr; }

    FakeNetwork::Exchange& exchange;
};

class FakeSocket : public WebSocket {
public:
    explicit FakeSocket(FakeNetwork::Connection& connection) : connection(connection) {}
    // Marking the connection as dropped ends its steps, so a destroyed socket hears no onClose.
    ~FakeSocket() override {
        connection.dropped = true;
        connection.open = false;
    }

    bool IsOpen() const override { return connection.open; }
    void Send(std::string text) override {
        if (connection.open) connection.received.push_back(std::move(text));
    }
    void Close() override { connection.Close(); }

private:
    FakeNetwork::Connection& connection;
};

// The argument types come from the event alone, so 1000 and true convert to whatever it takes.
template <class... Args>
void Fire(const std::function<void(Args...)>& event, std::type_identity_t<Args>... args) {
    if (event) event(args...);
}

// The step leaves the queue before it runs, so it may add further steps itself.
template <class Step>
Step TakeFirst(std::deque<Step>& steps) {
    Step step = std::move(steps.front());
    steps.pop_front();
    return step;
}

}  // namespace

void FakeNetwork::Exchange::Progress(int status, float progress) {
    steps.emplace_back([=](HttpTransfer& to) {
        to.status = status;
        to.progress = progress;
    });
}

// Queues two steps, but one Poll plays both.
void FakeNetwork::Exchange::Answer(int status, std::string body) {
    Progress(status, 1);
    steps.emplace_back([body = std::move(body)](HttpTransfer& to) {
        to.body = body;
        to.done = true;
    });
}

void FakeNetwork::Exchange::Fail(std::string reason) {
    steps.emplace_back([reason = std::move(reason)](HttpTransfer& to) {
        to.networkError = reason;
        to.done = true;
    });
}

void FakeNetwork::Connection::Accept() {
    steps.emplace_back([this] {
        open = true;
        Fire(events.onOpen);
    });
}

void FakeNetwork::Connection::Push(std::string text) {
    steps.emplace_back([this, text = std::move(text)] {
        // Checked when the step is played, not when it is queued, so a Push right after Accept
        // arrives.
        if (open) Fire(events.onMessage, text);
    });
}

void FakeNetwork::Connection::Close() {
    steps.emplace_back([this] {
        // The exchange makes a second Close silent.
        if (std::exchange(open, false)) Fire(events.onClose, 1000, true);
    });
}

void FakeNetwork::Connection::Break(std::string reason) {
    steps.emplace_back([this, reason = std::move(reason)] {
        open = false;
        Fire(events.onError, reason);
    });
    // A step of its own: if the error handler destroys the socket, this one is never played.
    steps.emplace_back([this] { Fire(events.onClose, 1006, false); });
}

std::unique_ptr<HttpTransfer> FakeNetwork::Send(HttpRequest request) {
    return std::make_unique<FakeTransfer>(
        exchanges.emplace_back(Exchange{.request = std::move(request)}));
}

std::unique_ptr<WebSocket> FakeNetwork::Connect(const std::string& url, WebSocket::Events events) {
    return std::make_unique<FakeSocket>(
        connections.emplace_back(Connection{.url = url, .events = std::move(events)}));
}

void FakeNetwork::Poll() {
    for (Exchange& exchange : exchanges) {
        while (exchange.transfer && !exchange.steps.empty())
            TakeFirst(exchange.steps)(*exchange.transfer);
    }
    // Counts by index because a callback may connect again and add to the list, and the new
    // connection is then served in the same pass.
    for (std::size_t i = 0; i < connections.size(); ++i) {
        Connection& connection = connections[i];
        while (!connection.dropped && !connection.steps.empty()) TakeFirst(connection.steps)();
    }
}

}  // namespace brinvale
