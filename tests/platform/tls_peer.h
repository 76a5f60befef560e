#pragma once

#include <openssl/types.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace brinvale {

/// The server's end of one TLS connection. It speaks the wire formats by hand, so that the client
/// libraries are not tested against themselves and a test can break the rules.
class PeerConnection {
public:
    enum Opcode { Continuation = 0, Text = 1, Close = 8, Ping = 9, Pong = 10 };
    struct Frame {
        int opcode = -1;  ///< -1 when the client has gone.
        std::string payload;
    };

    explicit PeerConnection(SSL& tls) : tls(tls) {}

    void Write(std::string_view bytes);
    /// The head and the body of an HTTP request.
    std::string ReadRequest();
    void Reply(int status, std::string_view body, std::string_view headers = "");
    /// Says nothing until the client goes.
    void Stall();

    void AcceptWebSocket();
    void WriteFrame(Opcode opcode, std::string_view payload, bool last = true);
    Frame ReadFrame();

private:
    /// Shorter than `count` when the client has gone.
    std::string Read(std::size_t count);

    SSL& tls;
};

/// A loopback server with a fresh self-signed certificate. It runs a script on its own thread for
/// each client that completes the TLS handshake, one after another.
class TlsPeer {
public:
    using Script = std::function<void(PeerConnection&)>;

    explicit TlsPeer(Script script, const std::string& names = "DNS:localhost,IP:127.0.0.1");
    ~TlsPeer();

    /// In PEM form.
    std::string certificate;
    int port = 0;

private:
    void Serve(const Script& script);

    std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> context;
    int listener;
    std::atomic<int> client = -1;
    std::thread thread;
};

}  // namespace brinvale
