/*
 * Serves WebSocket client connections on one background thread and exchanges their traffic with
 * the caller through shared SocketChannel objects. Start queues a channel under the mutex; Run
 * takes the queue over, and Connect gives the channel a numbered link. From then on libwebsockets
 * calls Dispatch, which finds the link by that number and lets Handle open, read, write or end it.
 * The links have no lock, because only the worker thread touches them while it runs.
 */
#include "platform/network/socket_worker.h"

#include <fmt/format.h>

#include <csignal>
#include <utility>

namespace brinvale {
namespace {

constexpr char protocolName[] = "client";

// Joins the first two bytes, high byte first: 0x03 0xE8 gives 3 * 256 + 232 = 1000. Without the
// casts a signed char would turn 0xE8 negative. A payload with no code still gives a value other
// than zero, which Handle needs to recognise a clean close.
int CloseCodeOf(std::string_view payload) {
    if (payload.size() < 2) return LWS_CLOSE_STATUS_NO_STATUS;
    return static_cast<unsigned char>(payload[0]) << 8 | static_cast<unsigned char>(payload[1]);
}

}  // namespace

SocketWorker::SocketWorker(NetworkSettings wanted) : settings(std::move(wanted)) {
    // Static because the library keeps this pointer after the constructor returns; the empty entry
    // ends the list.
    static const lws_protocols protocols[] = {
        {.name = protocolName, .callback = Dispatch, .rx_buffer_size = 64 << 10}, {}};
    lws_set_log_level(0, nullptr);
    // Half the time is left for an answer: with 30 seconds, a silent connection is pinged after 15
    // and dropped after 30.
    idlePolicy.secs_since_valid_ping = settings.idleTimeOut.count() / 2;
    idlePolicy.secs_since_valid_hangup = settings.idleTimeOut.count();

    lws_context_creation_info info{};
    info.port = CONTEXT_PORT_NO_LISTEN;
    info.protocols = protocols;
    info.options = LWS_SERVER_OPTION_DO_SSL_GLOBAL_INIT | LWS_SERVER_OPTION_VALIDATE_UTF8;
    info.gid = info.uid = -1;
    info.user = this;
    // Otherwise its tables are sized for every descriptor that the process may open.
    info.fd_limit_per_thread = 64;
    // Keeps it from taking the environment's proxy for plain HTTP as one for TLS.
    info.http_proxy_address = "";
    // The main thread judges the connect time-out; this only clears up after it.
    info.timeout_secs = settings.connectTimeOut.count() + 1;
    if (!settings.caFile.empty()) info.client_ssl_ca_filepath = settings.caFile.c_str();
    context.reset(lws_create_context(&info));
    if (!context) throw std::runtime_error("cannot start the WebSocket client");

    // A write to a broken connection is an error to report, not the end of the program.
    std::signal(SIGPIPE, SIG_IGN);
    // Started last, since Run uses the context at once and a throw above must not leave a thread
    // running.
    thread = std::thread(&SocketWorker::Run, this);
}

SocketWorker::~SocketWorker() {
    // Set before the wake-up, or the thread could go back to sleep without seeing it.
    stopping = true;
    Wake();
    thread.join();
    // Destroying the context can still call Dispatch, which then finds no link and leaves the
    // channels alone.
    links.clear();
}

void SocketWorker::Start(std::shared_ptr<SocketChannel> channel) {
    const std::lock_guard lock(mutex);
    waiting.push_back(std::move(channel));
    Wake();
}

void SocketWorker::Wake() {
    lws_cancel_service(context.get());
}

void SocketWorker::Run() {
    while (!stopping) {
        std::unique_lock lock(mutex);
        const auto channels = std::exchange(waiting, {});
        // Connecting happens outside the lock, so that Start does not have to wait for it.
        lock.unlock();
        for (const auto& channel : channels) Connect(channel);
        lws_service(context.get(), 0);
    }
}

void SocketWorker::Connect(std::shared_ptr<SocketChannel> channel) {
    const LinkId id = ++lastId;
    // A copy, because lws_parse_uri cuts the text up in place and info.address then points into
    // it.
    std::string parts = channel->url;
    links.emplace(id, Link{.channel = std::move(channel)});

    lws_client_connect_info info{};
    const char* scheme = nullptr;
    const char* rest = nullptr;
    if (!parts.starts_with("wss://") ||
        lws_parse_uri(parts.data(), &scheme, &info.address, &info.port, &rest) != 0) {
        return End(id, "Not a wss:// address");
    }
    const std::string host = fmt::format("{}:{}", info.address, info.port);
    const std::string path = rest[0] == '/' ? rest : fmt::format("/{}", rest);
    info.context = context.get();
    info.host = host.c_str();
    info.path = path.c_str();
    info.ssl_connection = LCCSCF_USE_SSL;
    info.alpn = "http/1.1";
    info.local_protocol_name = protocolName;
    info.retry_and_idle_policy = &idlePolicy;
    info.opaque_user_data = reinterpret_cast<void*>(id);
    // The library may already have reported the failure to Dispatch during this call. The link is
    // then gone, and this End changes nothing.
    if (!lws_client_connect_via_info(&info)) End(id, "Cannot reach " + host);
}

int SocketWorker::Dispatch(lws* socket, lws_callback_reasons reason, void*, void* in,
                           std::size_t size) {
    auto& self = *static_cast<SocketWorker*>(lws_context_user(lws_get_context(socket)));
    switch (reason) {
        case LWS_CALLBACK_EVENT_WAIT_CANCELLED:
            for (const auto& [id, link] : self.links) {
                // Wake leads here, on the service thread. The writable callback that follows runs
                // WriteNext, which looks at the queue and the closing flag.
                if (link.socket) lws_callback_on_writable(link.socket);
            }
            return 0;
        case LWS_CALLBACK_CLIENT_ESTABLISHED:
        case LWS_CALLBACK_CLIENT_RECEIVE:
        case LWS_CALLBACK_CLIENT_WRITEABLE:
        case LWS_CALLBACK_WS_PEER_INITIATED_CLOSE:
        case LWS_CALLBACK_CLIENT_CONNECTION_ERROR:
        case LWS_CALLBACK_CLIENT_CLOSED:
        case LWS_CALLBACK_WSI_DESTROY: {
            const auto id = reinterpret_cast<LinkId>(lws_get_opaque_user_data(socket));
            const std::string_view data(static_cast<const char*>(in), in ? size : 0);
            // A result of -1 has the library close the socket, also when its link has already
            // ended.
            return self.links.contains(id) && self.Handle(id, socket, reason, data) ? 0 : -1;
        }
        default: return 0;
    }
}

bool SocketWorker::Handle(LinkId id, lws* socket, lws_callback_reasons reason,
                          std::string_view data) {
    Link& link = links.at(id);
    switch (reason) {
        case LWS_CALLBACK_CLIENT_ESTABLISHED:
            link.socket = socket;
            link.channel->opened = true;
            // Wake passes over a link without a socket, so a close requested during connecting is
            // noticed through this callback.
            lws_callback_on_writable(socket);
            return true;
        case LWS_CALLBACK_CLIENT_RECEIVE: return Receive(id, data);
        case LWS_CALLBACK_CLIENT_WRITEABLE: return WriteNext(link);
        case LWS_CALLBACK_WS_PEER_INITIATED_CLOSE: link.closeCode = CloseCodeOf(data); return true;
        case LWS_CALLBACK_CLIENT_CONNECTION_ERROR:
            End(id, fmt::format("Cannot connect: {}", data));
            return true;
        // Both CLIENT_CLOSED and WSI_DESTROY come here; the first removes the link, so the end is
        // reported once.
        default: End(id, link.closeCode ? "" : "The connection was lost"); return true;
    }
}

bool SocketWorker::Receive(LinkId id, std::string_view data) {
    Link& link = links.at(id);
    link.partialMessage += data;
    // Tested on each fragment, so that an endless message is stopped before its last part arrives.
    if (link.partialMessage.size() > settings.largestMessage) {
        End(id, "A message is too large");
        return false;
    }
    if (!lws_is_final_fragment(link.socket)) return true;
    if (link.channel->incoming.Push(std::exchange(link.partialMessage, {}))) return true;
    End(id, "Too many unread messages");
    return false;
}

bool SocketWorker::WriteNext(Link& link) {
    // Read first, so that everything sent before the close still goes out.
    const bool closing = link.channel->closing;
    if (const auto text = link.channel->outgoing.Pop()) {
        std::vector<unsigned char> frame(LWS_PRE);
        frame.insert(frame.end(), text->begin(), text->end());
        // One message goes out per callback. The next callback sends another, or finds the queue
        // empty and can close.
        lws_callback_on_writable(link.socket);
        return lws_write(link.socket, frame.data() + LWS_PRE, text->size(), LWS_WRITE_TEXT) >= 0;
    }
    if (!closing) return true;
    link.closeCode = LWS_CLOSE_STATUS_NORMAL;
    lws_close_reason(link.socket, LWS_CLOSE_STATUS_NORMAL, nullptr, 0);
    return false;
}

void SocketWorker::End(LinkId id, std::string_view error) {
    const auto entry = links.extract(id);
    if (!entry) return;
    SocketChannel& channel = *entry.mapped().channel;
    channel.error = error;
    channel.closeCode = entry.mapped().closeCode;
    // Set last, because the reader checks this flag before it uses the error and the close code.
    channel.ended = true;
}

}  // namespace brinvale
