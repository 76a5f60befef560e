#pragma once

#include "certificate.h"
#include "rules/game_server.h"

#include <libwebsockets.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>

namespace brinvale::devserver {

/// Serves a GameServer over HTTPS and secure WebSockets, on one loopback port.
class Listener {
public:
    /// Port 0 takes a free one. Throws std::runtime_error when it cannot listen.
    Listener(GameServer& server, int port, const CertificateFiles& files);

    int Port() const;
    /// Waits for traffic, a signal or the server's next step, and handles what came. The server
    /// steps ten times a second; what it pushes goes out then and after each reply.
    void Serve();

    /// Hears the path of each file that a client asks for.
    std::function<void(const std::string&)> onDownload;

private:
    /// What is under way on one connection.
    struct Peer {
        GameServer::Session session;
        HttpCall call;
        /// Answered 414 and not served.
        bool addressTooLong = false;
        std::string message;
        /// WebSocket replies, or the pieces of an HTTP body.
        std::deque<std::string> outbox;
    };

    /// The library's timer, and whose it is.
    struct Stepping {
        lws_sorted_usec_list_t timer{};
        Listener* listener = nullptr;
    };

    static int OnEvent(lws* socket, lws_callback_reasons reason, void* user, void* in, size_t size);
    static void OnStep(lws_sorted_usec_list_t* timer);
    void ScheduleStep();

    // Each returns false when the connection is to be closed.
    bool BeginRequest(lws* socket, std::string_view path);
    bool BeginReply(lws* socket);
    bool WriteBody(lws* socket);
    bool ReceiveMessage(lws* socket, std::string_view piece);
    bool WriteMessage(lws* socket);
    bool WriteNext(lws* socket, lws_write_protocol kind);
    void SendPushes(lws* socket, Peer& peer);

    Peer& PeerOf(lws* socket);

    GameServer& server;
    std::map<lws*, Peer> peers;
    Stepping stepping{.listener = this};
    /// Last, because closing it still reports to the peers.
    std::unique_ptr<lws_context, void (*)(lws_context*)> context;
};

}  // namespace brinvale::devserver
