/*
 * Runs a GameServer behind libwebsockets' event loop. The library reports each event to OnEvent,
 * which finds the Listener through the context and hands over to the method for that event.
 * Requests and messages gather in the connection's Peer, the server's answers are queued in its
 * outbox, and one queued piece leaves each time the library says the socket can be written. A
 * repeating timer steps the server and queues what it pushes in the same way.
 */
#include "listener.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace brinvale::devserver {
namespace {

constexpr size_t bodyPieceBytes = 64 << 10;
/// A client that sends on and reads nothing is dropped.
constexpr size_t mostUnreadReplies = 1000;
/// The library's own limits of a few seconds cut a download short on a busy machine.
constexpr int silenceSeconds = 60;
constexpr lws_usec_t stepMicroseconds = 100'000;
/// What a connection hears that is no HTTP or WebSocket request the server can use, such as a
/// proxy's CONNECT, which the library hands over as raw bytes.
constexpr std::string_view unusable =
    "HTTP/1.1 400 Bad Request\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
/// The longest address, with its arguments, that is served; the client's are far shorter.
constexpr int longestAddress = 8 << 10;
/// The library closes a request whose headers overflow their room without a word, so the room
/// holds a request line well beyond the longest address, which is then answered 414.
constexpr unsigned headerRoom = 64 << 10;

/// The library writes its framing in front of the bytes.
bool Write(lws* socket, std::string_view text, lws_write_protocol kind) {
    // lws_write needs LWS_PRE writable bytes before the payload, hence the copy. What the network
    // does not take at once the library keeps and sends itself, so only a negative result is a
    // failure.
    std::string padded = std::string(LWS_PRE, '\0') + std::string(text);
    auto* bytes = reinterpret_cast<unsigned char*>(padded.data());
    return lws_write(socket, bytes + LWS_PRE, text.size(), kind) >= 0;
}

/// Keeps one byte more than the limit, so that the rules refuse the request.
void AppendLimited(std::string& text, std::string_view piece) {
    // The text never grows past the limit plus one, so the subtraction cannot wrap. With 3 bytes
    // of room a 5-byte piece adds 3, and once full each further piece adds nothing.
    text += piece.substr(0, maxRequestBytes + 1 - text.size());
}

}  // namespace

Listener::Listener(GameServer& server, int port, const CertificateFiles& files)
    : server(server), context(nullptr, lws_context_destroy) {
    // Static because the library keeps the pointer while the context lives; the empty entry ends
    // the list.
    static const lws_protocols protocols[] = {{.name = "brinvale", .callback = OnEvent}, {}};

    lws_set_log_level(0, nullptr);
    lws_context_creation_info setup{};
    // Failing on a port that cannot be bound is what lets the null check below notice it.
    setup.options = LWS_SERVER_OPTION_DO_SSL_GLOBAL_INIT | LWS_SERVER_OPTION_DISABLE_IPV6 |
                    LWS_SERVER_OPTION_FAIL_UPON_UNABLE_TO_BIND;
    setup.iface = "127.0.0.1";
    setup.port = port;
    setup.protocols = protocols;
    // Offering HTTP/1.1 alone means a socket carries one request after another, which a single
    // call and outbox per Peer rely on.
    setup.alpn = "http/1.1";
    setup.ssl_cert_filepath = files.certificate.c_str();
    setup.ssl_private_key_filepath = files.key.c_str();
    setup.timeout_secs = silenceSeconds;
    setup.keepalive_timeout = silenceSeconds;
    setup.max_http_header_data2 = headerRoom;
    // Minus one leaves the process's user and group as they are.
    setup.gid = setup.uid = -1;
    // OnEvent gets the Listener back from here, and the timer holds its address as well, so a
    // Listener must stay where it was built.
    setup.user = this;
    context.reset(lws_create_context(&setup));
    if (!context) throw std::runtime_error(fmt::format("cannot listen on port {}", port));
    ScheduleStep();
}

int Listener::Port() const {
    // Asks the library instead of returning the requested port, so port 0 gives the one really
    // taken. A context's own vhost is called "default" when it is given no name.
    return lws_get_vhost_listen_port(lws_get_vhost_by_name(context.get(), "default"));
}

void Listener::Serve() {
    lws_service(context.get(), 0);
}

void Listener::ScheduleStep() {
    lws_sul_schedule(context.get(), 0, &stepping.timer, OnStep, stepMicroseconds);
}

void Listener::OnStep(lws_sorted_usec_list_t* timer) {
    // The timer is the first member of its Stepping.
    Listener& self = *reinterpret_cast<Stepping*>(timer)->listener;
    // Stepping first lets the pushes it causes go out in this same round. The timer fires once per
    // scheduling, so it must be set again at the end.
    self.server.Step();
    for (auto& [socket, peer] : self.peers) self.SendPushes(socket, peer);
    self.ScheduleStep();
}

int Listener::OnEvent(lws* socket, lws_callback_reasons reason, void*, void* in, size_t size) {
    // Both helpers are evaluated only in the cases that use them, since the data pointer and size
    // mean text for some events only.
    const auto self = [&]() -> Listener& {
        return *static_cast<Listener*>(lws_context_user(lws_get_context(socket)));
    };
    const auto text = [&] { return std::string_view(static_cast<const char*>(in), size); };

    bool keep = true;
    switch (reason) {
        case LWS_CALLBACK_HTTP: keep = self().BeginRequest(socket, text()); break;
        case LWS_CALLBACK_HTTP_BODY:
            if (auto& form = self().PeerOf(socket).call.form) AppendLimited(*form, text());
            break;
        case LWS_CALLBACK_HTTP_BODY_COMPLETION:
            // A request without a form was already answered by BeginRequest, and BeginReply clears
            // the call, so a body's end never causes a second reply.
            if (self().PeerOf(socket).call.form) keep = self().BeginReply(socket);
            break;
        case LWS_CALLBACK_HTTP_WRITEABLE: keep = self().WriteBody(socket); break;
        case LWS_CALLBACK_RECEIVE: keep = self().ReceiveMessage(socket, text()); break;
        case LWS_CALLBACK_SERVER_WRITEABLE: keep = self().WriteMessage(socket); break;
        // Bytes may go out only when the socket is writable, so the refusal waits for the next
        // event, which then closes the connection.
        case LWS_CALLBACK_RAW_ADOPT: lws_callback_on_writable(socket); break;
        case LWS_CALLBACK_RAW_WRITEABLE:
            Write(socket, unusable, LWS_WRITE_RAW);
            keep = false;
            break;
        // The library may reuse a freed handle's address, and a new connection must not inherit
        // the old Peer.
        case LWS_CALLBACK_WSI_DESTROY: self().peers.erase(socket); break;
        default: break;
    }
    return keep ? 0 : -1;
}

bool Listener::BeginRequest(lws* socket, std::string_view path) {
    Peer& peer = PeerOf(socket);
    HttpCall& call = peer.call;
    call = {.path = std::string(path)};
    // With a path of 8,000 bytes, 192 bytes of arguments are still served and 193 are not. The
    // flag is kept until BeginReply, so a form's body is read first.
    peer.addressTooLong =
        std::ssize(path) + lws_hdr_total_length(socket, WSI_TOKEN_HTTP_URI_ARGS) > longestAddress;
    // A form that is present, even if empty, marks a POST; for other methods it stays unset.
    if (lws_hdr_total_length(socket, WSI_TOKEN_POST_URI) > 0) call.form = "";
    // This measures the header's text, not its value, so "0" counts as one character and the reply
    // waits for the body's end.
    const bool bodyFollows =
        call.form && lws_hdr_total_length(socket, WSI_TOKEN_HTTP_CONTENT_LENGTH) > 0;
    return bodyFollows || BeginReply(socket);
}

bool Listener::BeginReply(lws* socket) {
    Peer& peer = PeerOf(socket);
    HttpReply reply = {.status = HTTP_STATUS_REQ_URI_TOO_LONG,
                       .body = R"({"error":"uri_too_long"})"};
    // The exchange clears the flag, so the next request on the same connection starts afresh.
    if (!std::exchange(peer.addressTooLong, false)) {
        if (onDownload && !peer.call.form) onDownload(peer.call.path);
        reply = server.Answer(peer.call);
    }
    peer.call = {};
    // Runs at least once, so an empty body still queues one empty piece, without which WriteBody
    // would never finish the transaction. A body of 150,000 bytes becomes pieces of 65,536, 65,536
    // and 18,928.
    for (size_t at = 0; at == 0 || at < reply.body.size(); at += bodyPieceBytes) {
        peer.outbox.push_back(reply.body.substr(at, bodyPieceBytes));
    }

    std::array<unsigned char, LWS_PRE + 512> headers;
    unsigned char* const start = headers.data() + LWS_PRE;
    unsigned char* const end = headers.data() + headers.size();
    unsigned char* next = start;
    const bool failed = lws_add_http_common_headers(socket, reply.status, reply.contentType.c_str(),
                                                    reply.body.size(), &next, end) ||
                        lws_finalize_write_http_header(socket, start, &next, end);
    lws_callback_on_writable(socket);
    return !failed;
}

bool Listener::WriteBody(lws* socket) {
    const size_t left = PeerOf(socket).outbox.size();
    // The socket can become writable with nothing queued, which is no reason to close it.
    if (left == 0) return true;
    // Renewed for each piece, so a long download may take any time as long as it keeps moving.
    lws_set_timeout(socket, PENDING_TIMEOUT_HTTP_CONTENT, silenceSeconds);
    if (left > 1) return WriteNext(socket, LWS_WRITE_HTTP);
    // The last piece must be marked final before the transaction is completed. A true result from
    // that call means that the connection is not kept for another request.
    return WriteNext(socket, LWS_WRITE_HTTP_FINAL) && !lws_http_transaction_completed(socket);
}

bool Listener::ReceiveMessage(lws* socket, std::string_view piece) {
    Peer& peer = PeerOf(socket);
    AppendLimited(peer.message, piece);
    if (!lws_is_final_fragment(socket)) return true;

    // Queued ahead of the pushes, so the client sees the reply before what it set off. The
    // exchange leaves the message empty for the next one.
    peer.outbox.push_back(peer.session.Answer(std::exchange(peer.message, {})));
    lws_callback_on_writable(socket);
    SendPushes(socket, peer);
    // Pushes count as well: 1,000 waiting texts are allowed, and one more closes the connection.
    return peer.outbox.size() <= mostUnreadReplies;
}

bool Listener::WriteMessage(lws* socket) {
    return PeerOf(socket).outbox.empty() || WriteNext(socket, LWS_WRITE_TEXT);
}

// The outbox must not be empty, which both callers check. It sends one text per writable event and
// asks for another event while more are waiting.
bool Listener::WriteNext(lws* socket, lws_write_protocol kind) {
    std::deque<std::string>& outbox = PeerOf(socket).outbox;
    const std::string text = std::move(outbox.front());
    outbox.pop_front();
    if (!outbox.empty()) lws_callback_on_writable(socket);
    return Write(socket, text, kind);
}

void Listener::SendPushes(lws* socket, Peer& peer) {
    std::vector<std::string> pushes = peer.session.TakePushes();
    if (pushes.empty()) return;
    std::ranges::move(pushes, std::back_inserter(peer.outbox));
    lws_callback_on_writable(socket);
}

Listener::Peer& Listener::PeerOf(lws* socket) {
    // The first event for a socket creates its Peer. A map keeps references valid while other
    // connections come and go, so callers may hold the result until this socket is destroyed. A
    // Session is built on each call and dropped if the Peer exists.
    return peers.try_emplace(socket, Peer{GameServer::Session(server)}).first->second;
}

}  // namespace brinvale::devserver
