#pragma once

#include "engine/device/network.h"
#include "platform/network/network_settings.h"

namespace brinvale {

class SocketWorker;

/// Opens wss:// connections, and turns what the network thread reports into events inside Poll.
class WebSocketClient {
public:
    explicit WebSocketClient(const NetworkSettings& settings);
    ~WebSocketClient();

    std::unique_ptr<WebSocket> Connect(const std::string& url, WebSocket::Events events);
    void Poll();

private:
    class Session;
    class Socket;

    std::chrono::seconds connectTimeOut;
    std::unique_ptr<SocketWorker> worker;
    std::vector<std::shared_ptr<Session>> sessions;
};

}  // namespace brinvale
