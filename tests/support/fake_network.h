#pragma once

#include "engine/device/network.h"

#include <deque>

namespace brinvale {

/// A network whose far end the test plays. What it answers arrives in the next frame.
class FakeNetwork : public Network {
public:
    /// The server's end of an HTTP request.
    struct Exchange {
        void Progress(int status, float progress);
        void Answer(int status, std::string body);
        void Fail(std::string reason);
        bool IsDropped() const { return transfer == nullptr; }

        HttpRequest request;
        HttpTransfer* transfer = nullptr;
        std::deque<std::function<void(HttpTransfer&)>> steps;
    };

    /// The server's end of a WebSocket.
    struct Connection {
        void Accept();
        void Push(std::string text);
        void Close();
        /// Fails the attempt, or cuts the open connection.
        void Break(std::string reason = "connection lost");

        std::string url;
        std::vector<std::string> received;
        bool open = false;
        bool dropped = false;
        WebSocket::Events events;
        std::deque<std::function<void()>> steps;
    };

    std::unique_ptr<HttpTransfer> Send(HttpRequest request) override;
    std::unique_ptr<WebSocket> Connect(const std::string& url, WebSocket::Events events) override;
    void Poll() override;

    /// Every one so far, oldest first.
    std::deque<Exchange> exchanges;
    std::deque<Connection> connections;
};

}  // namespace brinvale
