#pragma once

#include "platform/network/network_settings.h"
#include "platform/network/socket_channel.h"

#include <libwebsockets.h>

#include <map>
#include <memory>
#include <thread>
#include <vector>

namespace brinvale {

/// The thread on which libwebsockets serves every channel.
class SocketWorker {
public:
    explicit SocketWorker(NetworkSettings settings);
    ~SocketWorker();

    void Start(std::shared_ptr<SocketChannel> channel);
    /// Makes the thread look at the channels' outgoing queues and closing flags.
    void Wake();

private:
    /// The library is given a link's id, never its address: it may call back after the link's end.
    using LinkId = std::uintptr_t;
    struct Link {
        std::shared_ptr<SocketChannel> channel;
        /// Set once the connection is open.
        lws* socket = nullptr;
        std::string partialMessage;
        /// Set when either side has begun a clean close.
        int closeCode = 0;
    };

    static int Dispatch(lws* socket, lws_callback_reasons reason, void*, void* in,
                        std::size_t size);

    void Run();
    void Connect(std::shared_ptr<SocketChannel> channel);
    /// These return false to close the connection.
    bool Handle(LinkId id, lws* socket, lws_callback_reasons reason, std::string_view data);
    bool Receive(LinkId id, std::string_view data);
    bool WriteNext(Link& link);
    void End(LinkId id, std::string_view error);

    const NetworkSettings settings;
    lws_retry_bo_t idlePolicy{};
    std::map<LinkId, Link> links;
    LinkId lastId = 0;
    std::mutex mutex;
    std::vector<std::shared_ptr<SocketChannel>> waiting;
    std::atomic<bool> stopping = false;
    std::unique_ptr<lws_context, void (*)(lws_context*)> context{nullptr, lws_context_destroy};
    std::thread thread;
};

}  // namespace brinvale
