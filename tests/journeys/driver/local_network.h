#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/network.h"
#include "engine/device/wall_clock.h"
#include "rules/game_server.h"

namespace brinvale {

/// A network that leads to the development server's rules in the same process, and that can be as
/// bad as a real one. Its time is the wall clock's, by which it steps the server ten times a
/// second. The server's pushes go out after each reply and at each poll.
class LocalNetwork : public Network {
public:
    LocalNetwork(devserver::GameServer& server, const WallClock& clock);
    ~LocalNetwork() override;

    std::unique_ptr<HttpTransfer> Send(HttpRequest request) override;
    std::unique_ptr<WebSocket> Connect(const std::string& url, WebSocket::Events events) override;
    void Poll() override;

    /// Breaks every socket and transfer; what was on its way is lost.
    void CutConnections();
    /// Also refuses new ones, until GoUp.
    void GoDown();
    void GoUp() { down = false; }
    /// A message as if the server sent it unasked, on every socket.
    void Push(const std::string& text);

    /// How often an operation such as "fish_cast" has reached the server over a socket.
    int Count(std::string_view operation) const;
    /// Nothing is on its way.
    bool IsIdle() const;

    /// Seconds from a request to its reply. The server acts at once, and replies keep their order.
    double delay = 0.05;
    /// Seconds from the first byte of an HTTP reply to its last.
    double transferTime = 0.1;
    /// Nothing arrives while it is set.
    bool stalled = false;
    /// Let a test change what the server answered.
    std::function<void(std::string& reply)> editMessage;
    std::function<void(const std::string& path, devserver::HttpReply& reply)> editDownload;
    /// Told true before the stand-in server and this network do their own work, and false after,
    /// so that a measurement of the client can leave them out.
    std::function<void(bool serving)> onServing = [](bool) {};

    /// Every socket message that has reached the server, and the path of every HTTP reply that
    /// has reached the client whole. Oldest first.
    std::vector<std::string> messages;
    std::vector<std::string> downloads;
    /// Every push of the server's own that has been sent, oldest first, arrived or not.
    std::vector<std::string> pushes;

private:
    class Transfer;
    class Socket;

    double Now() const;

    devserver::GameServer& server;
    const WallClock& clock;
    std::vector<Transfer*> transfers;
    std::vector<Socket*> sockets;
    bool down = false;
    double nextStep = 0;
};

}  // namespace brinvale
