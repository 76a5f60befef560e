#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/device/network.h"
#include "server/transport/pending_requests.h"

namespace brinvale {

struct ConnectionData;
/// The WebSocket to the game server: sends requests, hands each message to its handler, and makes
/// one attempt to get a lost connection back.
class WSSConnectionManager : public Component {
public:
    struct Config {
        /// Handed to every reply.
        GameData& data;
        ConnectionData& connection;
        std::string url;
        ServerErrorChecker errorHandler;
    };
    explicit WSSConnectionManager(Config config) : config(std::move(config)) {}

    /// Opens the first socket.
    void Initialize();
    void Close();
    bool IsWebSocketOpen() const { return webSocket && webSocket->IsOpen(); }

    /// Names the handler of a push.
    void Expect(std::string_view name, ServerResponseSetter setter);
    /// While the socket is closed, the request waits for a reconnect.
    void Request(const Operation& operation, ServerResponseSetter setter);
    /// Signs this socket in, and any that replaces it.
    void UserAuth(Parameters credentials, ServerResponseSetter setter);

private:
    enum class ReconnectProcess {
        Inactive,
        WaitingSocketToBeOpen,
        WaitingUserAuthResponse,
        WaitingUserDataResponse,
        Reconnected
    };

    void BuildNewWebSocketAndOpen();
    void OnOpenWebSocket();
    void OnMessageReceived(const std::string& text);
    void OnWebSocketError(const std::string& reason);

    void SendUserAuth();
    void TryToSend(WssRequest request);
    void SendAgain(std::string_view onlyName = {});
    void Dispatch(const std::string& name, const Message& message);
    void AdvanceReconnect(std::string_view answered);

    void AnnounceLoss();
    void StopTimers();

    Config config;
    std::unique_ptr<WebSocket> webSocket;
    std::map<std::string, ServerResponseSetter, std::less<>> responseSetters;
    PendingRequests pendingRequests;
    std::optional<Parameters> authCredentials;
    ReconnectProcess reconnectSteps = ReconnectProcess::Inactive;
    CallId replyTimer{};
    CallId reloadButtonTimer{};
    bool everOpened = false;
    /// The reconnect pop-up is showing.
    bool lossAnnounced = false;
    bool webSocketWillCLoseDueServerError = false;
};

}  // namespace brinvale
