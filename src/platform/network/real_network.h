#pragma once

#include "platform/network/http_client.h"
#include "platform/network/web_socket_client.h"

namespace brinvale {

/// The network port. Each client works on a thread of its own, since name lookups and reading the
/// authorities would stall a frame. It must outlive its transfers and sockets.
class RealNetwork : public Network {
public:
    explicit RealNetwork(const NetworkSettings& settings) : http(settings), sockets(settings) {}

    std::unique_ptr<HttpTransfer> Send(HttpRequest request) override {
        return http.Send(std::move(request));
    }
    std::unique_ptr<WebSocket> Connect(const std::string& url, WebSocket::Events events) override {
        return sockets.Connect(url, std::move(events));
    }
    void Poll() override {
        http.Poll();
        sockets.Poll();
    }

private:
    HttpClient http;
    WebSocketClient sockets;
};

}  // namespace brinvale
