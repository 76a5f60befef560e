/*
 * Plays the server for the network tests: it makes a certificate, listens on a free loopback port
 * and speaks just enough HTTP and WebSocket over OpenSSL. The constructor prepares everything and
 * then starts a thread that accepts one client at a time, completes the handshake and hands the
 * connection to the script. All reading goes through one function that comes back short when the
 * client has gone; request, frame and stall handling use that to stop. The destructor cuts both
 * sockets off to wake the thread, then joins it.
 */
#include "tls_peer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <csignal>

namespace brinvale {
namespace {

template <class T>
auto Owned(T* object, void (*release)(T*)) {
    return std::unique_ptr<T, void (*)(T*)>(object, release);
}

// Returns the certificate as PEM text for the client to trust. Issuer and subject are the same and
// it is signed with its own key, so it is its own authority.
std::string InstallNewCertificate(SSL_CTX& context, const std::string& names) {
    const auto key = Owned(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const auto certificate = Owned(X509_new(), X509_free);
    X509_set_version(certificate.get(), X509_VERSION_3);
    // Valid from an hour ago until an hour from now.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_NAME* subject = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(subject, "O", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("Test peer"), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), subject);
    X509_set_pubkey(certificate.get(), key.get());
    const auto alternatives =
        Owned(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, names.c_str()),
              X509_EXTENSION_free);
    X509_add_ext(certificate.get(), alternatives.get(), -1);
    // The signature covers the fields above, so it has to come after the last of them.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    // The context keeps its own references to both, so the local owners may let go on return.
    SSL_CTX_use_certificate(&context, certificate.get());
    SSL_CTX_use_PrivateKey(&context, key.get());

    const auto pem = Owned(BIO_new(BIO_s_mem()), BIO_vfree);
    PEM_write_bio_X509(pem.get(), certificate.get());
    char* text = nullptr;
    // `text` points into the buffer of `pem`, so it is copied before that is freed.
    const long size = BIO_get_mem_data(pem.get(), &text);
    return std::string(text, size);
}

// Finds the name only in exactly this spelling and gives an empty string when it is absent. For
// "Content-Length: 12" the value starts 14 + 2 characters after the match and ends before the
// carriage return.
std::string HeaderValue(const std::string& head, const std::string& name) {
    const std::size_t at = head.find(name + ": ");
    if (at == std::string::npos) return "";
    const std::size_t start = at + name.size() + 2;
    return head.substr(start, head.find('\r', start) - start);
}

}  // namespace

std::string PeerConnection::Read(std::size_t count) {
    std::string bytes(count, '\0');
    std::size_t filled = 0;
    // One call may bring fewer bytes than asked for, so it goes on until all are there or the
    // connection ends.
    for (std::size_t got = 0;
         filled < count && SSL_read_ex(&tls, bytes.data() + filled, count - filled, &got);) {
        filled += got;
    }
    bytes.resize(filled);
    return bytes;
}

void PeerConnection::Write(std::string_view bytes) {
    SSL_write(&tls, bytes.data(), static_cast<int>(bytes.size()));
}

std::string PeerConnection::ReadRequest() {
    std::string head;
    // Reads byte by byte so as not to swallow anything after the head, such as the first frame of
    // a web socket.
    while (!head.ends_with("\r\n\r\n")) {
        const std::string next = Read(1);
        if (next.empty()) return head;
        head += next;
    }
    // The leading zero makes a missing header count as 0, while "12" becomes "012" and is still
    // read as 12.
    return head + Read(std::stoul("0" + HeaderValue(head, "Content-Length")));
}

// Each extra header must bring its own line end, since only the empty line is added after them.
void PeerConnection::Reply(int status, std::string_view body, std::string_view headers) {
    Write(fmt::format("HTTP/1.1 {} Reply\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}",
                      status, body.size(), headers, body));
}

void PeerConnection::Stall() {
    while (!Read(1).empty()) {
    }
}

void PeerConnection::AcceptWebSocket() {
    // The WebSocket standard has the server append this fixed text to the client's key, hash it
    // with SHA-1 and send that in base64.
    const std::string challenge =
        HeaderValue(ReadRequest(), "Sec-WebSocket-Key") + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
    unsigned char digest[SHA_DIGEST_LENGTH];
    EVP_Digest(challenge.data(), challenge.size(), digest, nullptr, EVP_sha1(), nullptr);
    // 20 bytes of digest become 28 characters and a closing zero.
    char answer[32];
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(answer), digest, sizeof digest);
    Write(
        fmt::format("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\n"
                    "Connection: Upgrade\r\nSec-WebSocket-Accept: {}\r\n\r\n",
                    answer));
}

void PeerConnection::WriteFrame(Opcode opcode, std::string_view payload, bool last) {
    const std::size_t size = payload.size();
    // Sizes below 126 fit in the second byte. A size of 300 takes 2 more bytes and the mark 126 +
    // 2 / 8 = 126; a size of 300,000 takes 8 more and the mark 127.
    const int sizeBytes = size < 126 ? 0 : size < 65536 ? 2 : 8;
    std::string frame{static_cast<char>(opcode | (last ? 0x80 : 0)),
                      static_cast<char>(sizeBytes == 0 ? size : 126 + sizeBytes / 8)};
    // The high byte goes first: 300 is sent as 1, 44.
    for (int i = sizeBytes - 1; i >= 0; --i) frame += static_cast<char>(size >> (8 * i));
    Write(frame.append(payload));
}

PeerConnection::Frame PeerConnection::ReadFrame() {
    const std::string head = Read(2);
    if (head.size() < 2) return {};
    // Drops the top bit, which says that the payload is masked, as a client's frames must be.
    std::size_t size = head[1] & 0x7f;
    if (size >= 126) {
        const std::string digits = Read(size == 126 ? 2 : 8);
        size = 0;
        // The digits are unsigned, since a negative one would spoil the higher bits of the size.
        for (const unsigned char digit : digits) size = size << 8 | digit;
    }
    const std::string mask = Read(4);
    Frame frame{head[0] & 0x0f, Read(size)};
    for (std::size_t i = 0; i < frame.payload.size(); ++i) frame.payload[i] ^= mask[i % 4];
    return frame;
}

TlsPeer::TlsPeer(Script script, const std::string& names)
    : context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free),
      listener(socket(AF_INET, SOCK_STREAM, 0)) {
    // Writing to a client that has gone must fail quietly instead of ending the test process.
    std::signal(SIGPIPE, SIG_IGN);
    certificate = InstallNewCertificate(*context, names);

    // The port stays 0, so the system picks a free one, which `getsockname` then reads back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* general = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener, general, size) || listen(listener, 8) ||
        getsockname(listener, general, &size)) {
        throw std::runtime_error("cannot listen on loopback");
    }
    port = ntohs(address.sin_port);
    // Comes last, because the new thread uses the context and the listener at once.
    thread = std::thread(&TlsPeer::Serve, this, std::move(script));
}

// Shutting the listener down ends the wait for a client, and shutting the client down ends a
// script's read. The listener is closed only after the join, so its number stays taken while the
// thread may still use it.
TlsPeer::~TlsPeer() {
    shutdown(listener, SHUT_RDWR);
    shutdown(client, SHUT_RDWR);
    thread.join();
    close(listener);
}

void TlsPeer::Serve(const Script& script) {
    while ((client = accept(listener, nullptr, nullptr)) >= 0) {
        const auto tls = Owned(SSL_new(context.get()), SSL_free);
        SSL_set_fd(tls.get(), client);
        // A client that refuses the certificate fails here, so the script does not run and the
        // next client gets its turn.
        if (SSL_accept(tls.get()) == 1) {
            PeerConnection connection(*tls);
            script(connection);
        }
        // The field is set to -1 before the number is closed, so that a later destructor does not
        // find a number the system may have given away again.
        close(client.exchange(-1));
    }
}

}  // namespace brinvale
