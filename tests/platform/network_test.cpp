/*
 * Runs the real network against a TLS server that lives on loopback in the same process, with a
 * short script playing the server's part on its own thread. A test first picks its settings, then
 * starts a peer, which also writes the peer's certificate and builds a network that trusts it.
 * Nothing is reported until the test polls, so the helpers poll in a loop until a transfer is done
 * or enough socket events are noted. Failures are expected to arrive as results and events, not as
 * exceptions.
 */
#include "platform/network/real_network.h"
#include "platform/storage/files.h"
#include "temporary_folder.h"
#include "tls_peer.h"

#include <gmock/gmock.h>

#include <future>

namespace brinvale {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using enum PeerConnection::Opcode;

/// The real network, trusting one loopback peer.
class RealPeer : public testing::Test {
protected:
    // An earlier peer is destroyed first, which joins its thread. Since the network is rebuilt
    // here from `settings`, a test must change them before this call.
    template <class... Names>
    void Serve(TlsPeer::Script script, Names... names) {
        peer.emplace(std::move(script), names...);
        Trust(*peer);
    }
    // Only the certificate's text is used, so the trusted peer may be a temporary that no client
    // ever reaches.
    void Trust(const TlsPeer& trusted) {
        settings.caFile = folder.path / "ca.pem";
        ReplaceFile(settings.caFile, trusted.certificate);
        network.emplace(settings);
    }
    std::string Url(std::string_view scheme, std::string_view path = "") const {
        return fmt::format("{}://{}:{}{}", scheme, host, peer->port, path);
    }

    // Polls once before the first look at the condition. The assertion leaves only this helper, so
    // after a minute the caller goes on and its own checks fail as well.
    void PollUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        for (network->Poll(); !condition(); network->Poll()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << testing::PrintToString(events);
            std::this_thread::sleep_for(2ms);
        }
    }
    std::unique_ptr<HttpTransfer> Fetch(HttpRequest request) {
        auto transfer = network->Send(std::move(request));
        PollUntil([&] { return transfer->done; });
        return transfer;
    }

    /// Opens `socket` and notes its events.
    void Connect() {
        // Cleared before the new socket exists, so a test that connects twice counts its events
        // from zero each time.
        events.clear();
        socket = network->Connect(
            Url("wss"),
            {.onOpen = [this] { Note("open"); },
             .onMessage = [this](const std::string& text) { Note(text); },
             .onError = [this](const std::string& reason) { Note("error: " + reason); },
             .onClose = [this](int code, bool clean) { Note(fmt::format("{} {}", code, clean)); }});
        // No handler may run inside `Connect`; even the first event has to wait for a poll.
        EXPECT_TRUE(events.empty());
    }
    void Note(std::string event) {
        // The peer works on another thread, but handlers must run on the thread that polls.
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        events.push_back(std::move(event));
        if (onEvent) onEvent();
    }
    void AwaitEvents(std::size_t count) {
        PollUntil([&] { return events.size() >= count; });
    }
    // Checks a request and a web socket alike. 1006 is the code for a connection that ended
    // without a close frame, so the socket reports its error first and then an unclean close.
    void ExpectBothToFail() {
        EXPECT_TRUE(Fetch({Url("https")})->IsNetworkError());
        Connect();
        AwaitEvents(2);
        EXPECT_THAT(events, ElementsAre(StartsWith("error"), "1006 false"));
    }

    const std::thread::id mainThread = std::this_thread::get_id();
    std::string host = "localhost";
    NetworkSettings settings{.connectTimeOut = 30s};
    std::vector<std::string> events;
    std::function<void()> onEvent;
    // Declared before `peer`, so it is destroyed after it: the peer's thread, which may still set
    // it, has been joined by then. In the same way the socket goes before the network, and the
    // network before the folder with its certificate.
    std::promise<void> signal;
    TemporaryFolder folder;
    std::optional<TlsPeer> peer;
    std::optional<RealNetwork> network;
    std::unique_ptr<WebSocket> socket;
};

// A plain path gets its own request back as the body, so a test can read what the client really
// sent.
void EchoRequest(PeerConnection& client) {
    const std::string request = client.ReadRequest();
    if (request.starts_with("GET /missing")) return client.Reply(404, "gone");
    if (request.starts_with("GET /moved")) return client.Reply(302, "", "Location: /here\r\n");
    if (request.starts_with("GET /file")) return client.Reply(302, "", "Location: file:///\r\n");
    // Promises 9 bytes and sends 4; the connection closes as soon as the script returns.
    if (request.starts_with("GET /cut")) {
        return client.Write("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf");
    }
    client.Reply(200, request);
}

// A close frame goes back with the code it brought, which completes the closing handshake. The
// loop ends at opcode -1, when the client has gone.
void EchoMessages(PeerConnection& client) {
    client.AcceptWebSocket();
    for (auto frame = client.ReadFrame(); frame.opcode >= 0; frame = client.ReadFrame()) {
        client.WriteFrame(frame.opcode == Ping ? Pong : PeerConnection::Opcode(frame.opcode),
                          frame.payload);
    }
}

TEST_F(RealPeer, GetsAndPosts) {
    Serve(EchoRequest);
    EXPECT_THAT(Fetch({Url("https", "/moved")})->body, StartsWith("GET /here "));

    // The fields keep their order, a space becomes %20, é becomes its two UTF-8 bytes, and an
    // empty value still leaves `a=`.
    const auto post = Fetch({Url("https", "/log"), FormFields{{"z", "a&b=c é"}, {"a", ""}}});
    EXPECT_TRUE(post->Succeeded()) << post->networkError;
    EXPECT_THAT(post->body, StartsWith("POST /log "));
    EXPECT_THAT(post->body, HasSubstr("application/x-www-form-urlencoded"));
    EXPECT_THAT(post->body, testing::EndsWith("\r\n\r\nz=a%26b%3Dc%20%C3%A9&a="));

    const auto missing = Fetch({Url("https", "/missing")});
    EXPECT_EQ(missing->status, 404);
    // A 404 is an answer, so it is neither a success nor a network error.
    EXPECT_FALSE(missing->Succeeded() || missing->IsNetworkError());
}

TEST_F(RealPeer, BadDownloadsAreNetworkErrors) {
    Serve(EchoRequest);
    // In turn: a body cut short, a redirect out of HTTP, an echoed request longer than 10 bytes,
    // and a file that does exist, so only its scheme can be the reason for refusal.
    const HttpRequest requests[] = {{Url("https", "/cut")},
                                    {Url("https", "/file")},
                                    {.url = Url("https"), .maxBytes = 10},
                                    {"file://" + settings.caFile}};
    for (const HttpRequest& request : requests) {
        const auto transfer = Fetch(request);
        EXPECT_TRUE(transfer->IsNetworkError()) << request.url;
        EXPECT_EQ(transfer->body, "") << request.url;
    }
}

TEST_F(RealPeer, ADownloadShowsItsProgressAndCanBeDropped) {
    Serve([this](PeerConnection& client) {
        client.ReadRequest();
        client.Write("HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\nhalf");
        // Returns only when the client's connection ends. With 4 of 8 bytes sent, the progress
        // stands at exactly 0.5 until then.
        client.Stall();
        signal.set_value();
    });
    auto transfer = network->Send({Url("https")});
    PollUntil([&] { return transfer->progress == 0.5f && transfer->status == 200; });
    EXPECT_FALSE(transfer->done);
    transfer.reset();
    EXPECT_EQ(signal.get_future().wait_for(15s), std::future_status::ready);
}

TEST_F(RealPeer, ACertificateFromAnotherAuthorityIsRefused) {
    // Should the script run at all, it must read nothing: the client may not send its request to a
    // peer it refuses.
    Serve([](PeerConnection& client) { EXPECT_EQ(client.ReadRequest(), ""); });
    Trust(TlsPeer({}));
    ExpectBothToFail();
}

// The certificate itself is trusted here, so only its names can be wrong. Both a host name and a
// bare address must be compared with them.
TEST_F(RealPeer, ATrustedCertificateForAnotherHostIsRefused) {
    Serve([](PeerConnection& client) { EXPECT_EQ(client.ReadRequest(), ""); },
          "DNS:other.example,IP:10.0.0.1");
    ExpectBothToFail();
    host = "127.0.0.1";
    ExpectBothToFail();
}

TEST_F(RealPeer, AClosedPortIsAnError) {
    Serve({});
    // The temporary peer is gone at the end of this statement, which leaves a port where nobody
    // listens.
    peer->port = TlsPeer({}).port;
    ExpectBothToFail();
}

TEST_F(RealPeer, SilenceEndsAsATimeOut) {
    settings = {.connectTimeOut = 3s, .idleTimeOut = 2s};
    Serve([](PeerConnection& client) { client.Stall(); });
    // The handshake succeeds and then no answer comes, so it is the idle limit that ends the
    // transfer.
    EXPECT_EQ(Fetch({Url("https")})->timeOut, HttpTimeOut::Waiting);

    // The peer serves one client at a time: while it is busy, handshakes get no answer.
    network.emplace(NetworkSettings{.caFile = settings.caFile, .connectTimeOut = 1s});
    const auto busy = network->Send({Url("https")});
    const auto queued = network->Send({Url("https")});
    Connect();
    // Which of the two gets the peer's attention is not fixed, so whichever ends first is taken as
    // the one still waiting for its handshake.
    PollUntil([&] { return busy->done || queued->done; });
    EXPECT_EQ((busy->done ? busy : queued)->timeOut, HttpTimeOut::Connecting);
    AwaitEvents(2);
    EXPECT_THAT(events, ElementsAre("error: Connecting timed out", "1006 false"));
}

TEST_F(RealPeer, MessagesTravelBothWaysInOrder) {
    Serve(EchoMessages);
    for (const char* name : {"localhost", "127.0.0.1"}) {
        host = name;
        Connect();
        AwaitEvents(1);
        ASSERT_TRUE(socket->IsOpen()) << events[0];
        // Long enough to need the 8-byte form of a frame's length, which starts at 65,536.
        const std::string large(300'000, 'x');
        for (const std::string& text : {std::string("é"), large, std::string()}) socket->Send(text);
        AwaitEvents(4);
        socket->Close();
        // The socket counts as closed at once, though its close event comes only with the peer's
        // reply.
        EXPECT_FALSE(socket->IsOpen());
        AwaitEvents(5);
        EXPECT_TRUE(events == (std::vector<std::string>{"open", "é", large, "", "1000 true"}));
    }
}

TEST_F(RealPeer, FragmentsAreJoinedAndTheServersCloseIsClean) {
    Serve([](PeerConnection& client) {
        client.AcceptWebSocket();
        client.WriteFrame(Text, "pi", false);
        client.WriteFrame(Continuation, "ke");
        // The two bytes are the close code, high byte first: 3 * 256 + 233 = 1001.
        client.WriteFrame(Close, "\x03\xe9");
        client.ReadFrame();
    });
    Connect();
    AwaitEvents(3);
    EXPECT_THAT(events, ElementsAre("open", "pike", "1001 true"));
}

TEST_F(RealPeer, ABrokenConnectionIsAnErrorAfterItsLastMessage) {
    settings = {.idleTimeOut = 2s, .largestMessage = 1000};
    // The peer leaves without a close frame, falls silent past the idle limit, or sends one byte
    // more than the largest message.
    const TlsPeer::Script endings[] = {
        [](PeerConnection&) {}, [](PeerConnection& client) { client.Stall(); },
        [](PeerConnection& client) { client.WriteFrame(Text, std::string(1001, 'x')); }};
    for (const auto& ending : endings) {
        Serve([&](PeerConnection& client) {
            client.AcceptWebSocket();
            client.WriteFrame(Text, "last");
            ending(client);
        });
        Connect();
        AwaitEvents(4);
        EXPECT_THAT(events, ElementsAre("open", "last", StartsWith("error"), "1006 false"));
        // The socket goes before the next round replaces its network, and the peer before
        // `ending`, which its script holds by reference.
        socket.reset();
        peer.reset();
    }
}

TEST_F(RealPeer, AQuietSocketIsKeptOpenByPingsWhileNoFrameRuns) {
    settings.idleTimeOut = 2s;
    Serve(EchoMessages);
    Connect();
    AwaitEvents(1);
    // Longer than the idle limit and without a single poll, so the pings that keep the connection
    // alive cannot depend on polling.
    std::this_thread::sleep_for(3500ms);
    socket->Send("still here");
    AwaitEvents(2);
    EXPECT_THAT(events, ElementsAre("open", "still here"));
}

TEST_F(RealPeer, AHandlerMayDropItsSocket) {
    Serve([this](PeerConnection& client) {
        client.AcceptWebSocket();
        client.WriteFrame(Text, "unheard");
        EXPECT_EQ(client.ReadFrame().payload, "goodbye");
        EXPECT_EQ(client.ReadFrame().opcode, Close);
        signal.set_value();
    });
    // Runs inside the socket's own open handler and destroys that socket. The message sent just
    // before must still reach the peer, followed by a close frame, while "unheard" must not be
    // reported.
    onEvent = [this] {
        socket->Send("goodbye");
        socket.reset();
    };
    Connect();
    const auto closed = signal.get_future();
    PollUntil([&] { return closed.wait_for(0s) == std::future_status::ready; });
    EXPECT_THAT(events, ElementsAre("open"));
}

}  // namespace
}  // namespace brinvale
