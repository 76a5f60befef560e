/*
 * Runs the game's WebSocket: requests go out through TryToSend, which records each in
 * pendingRequests, and replies come in through OnMessageReceived, which finds the handler by name.
 * After a socket error it announces the loss, opens a new socket, signs in again with the stored
 * credentials, and sends the waiting requests once the user data has come. reconnectSteps tracks
 * that sequence, while two timers turn silence into a loss and then into an offer to reload.
 */
#include "server/transport/wss_connection_manager.h"

#include "engine/core/engine.h"
#include "engine/device/wall_clock.h"
#include "model/startup/startup_data.h"
#include "server/message.h"

namespace brinvale {
namespace {

// With no message at all, the loss is announced 10 seconds after the latest request, and the
// reload is offered 5 seconds later, at 15.
constexpr float WSS_RESPONSE_TOLERANCE_TIME = 10;
constexpr float WSS_RECONNECT_TIME = 5;

constexpr std::string_view userAuthName = "user_auth";

std::string TimeOfDay(DateTime time) {
    using namespace std::chrono;
    // Taking off the whole days leaves the time since midnight, and the floor drops fractions:
    // 09:05:07.9 gives 09:05:07.
    const hh_mm_ss clock(floor<seconds>(time - floor<days>(time)));
    return fmt::format("{:02}:{:02}:{:02}", clock.hours().count(), clock.minutes().count(),
                       clock.seconds().count());
}

}  // namespace

void WSSConnectionManager::Initialize() {
    BuildNewWebSocketAndOpen();
}

void WSSConnectionManager::Close() {
    webSocket.reset();
    StopTimers();
}

void WSSConnectionManager::BuildNewWebSocketAndOpen() {
    // A dropped socket has no more events, and this component outlives the one it owns.
    webSocket.reset();
    pendingRequests.MarkAllUnsent();
    webSocket = GetEngine().device.network.Connect(
        config.url,
        {
            .onOpen = [this] { OnOpenWebSocket(); },
            .onMessage = [this](const std::string& text) { OnMessageReceived(text); },
            .onError = [this](const std::string& reason) { OnWebSocketError(reason); },
            .onClose = [](int code, bool) { Log("WebSocket closed with code {}", code); },
        });
}

// The handler stays for every later message of this name, until another call replaces it.
void WSSConnectionManager::Expect(std::string_view name, ServerResponseSetter setter) {
    responseSetters.insert_or_assign(std::string(name), std::move(setter));
}

// A paired setter travels with its request, so two of one name can wait with different handlers.
// The others share one handler for each name, and the latest wins.
void WSSConnectionManager::Request(const Operation& operation, ServerResponseSetter setter) {
    WssRequest request{.name = std::string(operation.name), .frame = operation.BuildRequest()};
    if (operation.paired) {
        request.ownSetter = std::move(setter);
    } else {
        Expect(operation.name, std::move(setter));
    }
    TryToSend(std::move(request));
}

void WSSConnectionManager::UserAuth(Parameters credentials, ServerResponseSetter setter) {
    authCredentials = std::move(credentials);
    Expect(userAuthName, std::move(setter));
    SendUserAuth();
}

// Also runs after a reconnect, so device_time is added here and not stored with the credentials.
// UserAuth must have set authCredentials before.
void WSSConnectionManager::SendUserAuth() {
    Operation auth{userAuthName, *authCredentials};
    auth.keys.emplace_back("device_time", TimeOfDay(GetEngine().device.wallClock.LocalNow()));
    TryToSend({.name = std::string(auth.name), .frame = auth.BuildRequest()});
}

// A request is recorded whether or not it could be sent; a closed socket leaves it unsent for
// SendAgain. One reply timer serves them all, and each call starts it afresh.
void WSSConnectionManager::TryToSend(WssRequest request) {
    request.sent = IsWebSocketOpen();
    if (request.sent) webSocket->Send(request.frame);
    pendingRequests.Add(std::move(request));
    CancelCall(replyTimer);
    replyTimer = CallAfter(WSS_RESPONSE_TOLERANCE_TIME, &WSSConnectionManager::AnnounceLoss);
}

void WSSConnectionManager::SendAgain(std::string_view onlyName) {
    // TakeUnsent empties them out of the list first, so TryToSend can add them back without
    // disturbing this loop.
    for (WssRequest& request : pendingRequests.TakeUnsent(onlyName)) TryToSend(std::move(request));
}

void WSSConnectionManager::OnOpenWebSocket() {
    if (reconnectSteps == ReconnectProcess::WaitingSocketToBeOpen) {
        reconnectSteps = ReconnectProcess::WaitingUserAuthResponse;
        // Without credentials yet, the sign-in goes on from the registration or from the start.
        if (authCredentials) {
            SendUserAuth();
        } else {
            SendAgain("user_register");
        }
    }
    // Raised for the first socket that opens, not for its replacements.
    if (!std::exchange(everOpened, true)) config.connection.onServerConnectionOpened.Raise();
}

void WSSConnectionManager::OnMessageReceived(const std::string& text) {
    // Declared outside the try so that AdvanceReconnect still gets the name when a handler throws.
    // If the text cannot be read, it stays empty and moves no step.
    std::string name;
    try {
        const Message message(text);
        name = message.Field<std::string>("response");
        // Must come before Dispatch: a handler may send a request, and the reply timer which that
        // starts has to keep running.
        StopTimers();
        if (std::exchange(lossAnnounced, false)) config.connection.onConnectionRestored.Raise();
        Dispatch(name, message);
    } catch (const BadMessage& problem) {
        LogError("Dropped the message '{}': {}", name, problem.what());
    }
    AdvanceReconnect(name);
}

void WSSConnectionManager::Dispatch(const std::string& name, const Message& message) {
    if (name == "error") {
        config.errorHandler(message.ErrorWord());
        webSocketWillCLoseDueServerError = true;
        return;
    }
    // A copy: the handler may send a request that replaces it.
    ServerResponseSetter setter = pendingRequests.Answer(name);
    // A paired request's own handler goes first, then the shared one. A message with neither is
    // ignored.
    if (!setter && responseSetters.contains(name)) setter = responseSetters.at(name);
    if (setter) setter(config.data, message);
}

void WSSConnectionManager::AdvanceReconnect(std::string_view answered) {
    using enum ReconnectProcess;
    if (reconnectSteps == WaitingUserAuthResponse && answered == userAuthName) {
        reconnectSteps = WaitingUserDataResponse;
    } else if (reconnectSteps == WaitingUserDataResponse && answered == "user_data") {
        // Also when the player data could not be read: the socket is signed in, and what waits
        // would otherwise wait for good, since that message has stopped the reply timer.
        reconnectSteps = Reconnected;
        SendAgain();
    }
}

// An error after a server error message only stops the timers, and one on a socket that is still
// open is just logged. If the loss is already announced, the reload is offered at once; otherwise
// the one reconnect begins.
void WSSConnectionManager::OnWebSocketError(const std::string& reason) {
    LogWarning("WebSocket error: {}", reason);
    if (webSocketWillCLoseDueServerError) return StopTimers();
    if (IsWebSocketOpen()) return;
    if (lossAnnounced) return config.connection.onReloadOffered.Raise();
    AnnounceLoss();
    // Set before the new socket is built, because OnOpenWebSocket reads it to tell a reconnect
    // from the first opening.
    reconnectSteps = ReconnectProcess::WaitingSocketToBeOpen;
    BuildNewWebSocketAndOpen();
}

void WSSConnectionManager::AnnounceLoss() {
    lossAnnounced = true;
    CancelCall(reloadButtonTimer);
    reloadButtonTimer =
        CallAfter(WSS_RECONNECT_TIME, [this] { config.connection.onReloadOffered.Raise(); });
    config.connection.onConnectionLost.Raise();
}

void WSSConnectionManager::StopTimers() {
    CancelCall(replyTimer);
    CancelCall(reloadButtonTimer);
}

}  // namespace brinvale
