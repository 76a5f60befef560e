/*
 * Sets up the fake device and plays the server's side of both transports. The helpers that deliver
 * something also run a frame, so a test can look at the result straight away. An empty list of
 * connections is how they recognise HTTP.
 */
#include "gateway.h"

namespace brinvale {

Gateway::Gateway(ServerProtocol protocol, bool knownDevice) {
    if (knownDevice) {
        Prefs().SetString("user_id", "u1");
        Prefs().SetString("access_token", "secret-token");
    }
    // Listening comes before adding the gateway, or a start-up event raised on the way would go
    // unheard.
    Listen(data.connection.onServerConnectionOpened, stage.scene,
           [this] { (*this)->RegisterAndOrFetchUserData("1.0.0"); });
    AddGateway(protocol);
}

void Gateway::AddGateway(ServerProtocol protocol) {
    stage.scene.AddChild("Gateway").Add<ServerConnectionManager>({
        .data = data,
        .addresses = {"game.test"},
        .protocol = protocol,
        .restart = [this] { ++restarts; },
        .recentLog = [] { return "recent lines"; },
        .onLogReported = [this] { ++reportsStored; },
    });
    stage.RunFrame();
}

Gateway& Gateway::SignIn() {
    if (!stage.device.network.connections.empty()) {
        Accept();
        Push("user_auth");
    }
    Settle("user_data");
    return *this;
}

void Gateway::Settle(std::string_view name) {
    if (stage.device.network.connections.empty()) {
        Answer("{}");
        // Without a socket the posts are what was sent, so they are cleared instead of the frames.
        Posts().clear();
    } else {
        Push(name);
        TakeFrames();
    }
}

void Gateway::Accept() {
    Socket().Accept();
    stage.RunFrame();
}

void Gateway::Break() {
    Socket().Break();
    stage.RunFrame();
}

void Gateway::Push(std::string_view name, std::string_view members) {
    // The comma is added only when there are members: an empty user_auth becomes
    // {"response":"user_auth"}.
    Socket().Push(
        fmt::format(R"({{"response":"{}"{}{}}})", name, members.empty() ? "" : ",", members));
    stage.RunFrame();
}

void Gateway::Answer(std::string body, int status) {
    LastPost().Answer(status, std::move(body));
    stage.RunFrame();
}

Frames Gateway::TakeNames() {
    constexpr std::size_t start = std::string_view(R"({"request":")").size();
    Frames names = TakeFrames();
    // The opening is 12 characters long, so the name runs from there to the next quote.
    for (std::string& frame : names) frame = frame.substr(start, frame.find('"', start) - start);
    return names;
}

const int& Gateway::Count(GameEvent& event) {
    // Adding to the end of a deque leaves references to its elements valid, so earlier counters
    // keep working.
    int& count = counts.emplace_back();
    Listen(event, stage.scene, [&count] { ++count; });
    return count;
}

}  // namespace brinvale
