#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/device/device.h"
#include "server/player_credentials.h"
#include "server/server_addresses.h"
#include "server/server_dialogs.h"
#include "server/time_out_internet_connection.h"

namespace brinvale {

class GameEvent;
class HttpTransport;
class WSSConnectionManager;

/// The one gateway to the game server: signing in, and the transport of every feature's operations.
/// Each feature's operations are a component of its own beside it (operations/), made the first
/// time they are asked for and handed to the feature. An operation returns nothing: its reply is
/// written into `GameData` and announced by an event there.
///
/// It needs an object of its own, which it keeps across scenes. The newest gateway replaces the
/// old one, with its connection and its unanswered requests.
class ServerConnectionManager : public Component {
public:
    struct Config {
        GameData& data;
        ServerAddresses addresses;
        ServerProtocol protocol = ServerProtocol::WSS;
        HTTPMethod httpMethod = HTTPMethod::HTTPS;
        /// Loads the first scene again. A dialog may call it after this gateway is gone.
        std::function<void()> restart;
        /// The text of an error report.
        std::function<std::string()> recentLog = [] { return std::string(); };
        /// The server has stored that report.
        std::function<void()> onLogReported = [] {};
    };

    /// Global only so that a restart's gateway can find and replace the one before it.
    static inline Handle<ServerConnectionManager> Instance;
    static constexpr const char* USER_HAS_JUST_RECOVERED_ACCCOUNT_PLAYER_PREF_KEY =
        "PlayerHasJustRecoveredAccount";

    explicit ServerConnectionManager(Config config);

    bool IsWebSocketOpen() const;
    /// A duel that was running at sign-in has not reached its fishing phase yet.
    bool IsInActiveDuelProcess() const { return inActiveDuelStart; }
    const PlayerCredentials& Credentials() const { return playerCredentials; }
    const ServerAddresses& Addresses() const { return config.addresses; }
    const ServerDialogs& Dialogs() const { return dialogs; }
    TimeOutInternetConnection& TimeOut() const { return timeOutInternetConnection; }
    /// Closes the connection and restarts the game.
    void HardReload();

    // Signing in
    void RegisterAndOrFetchUserData(std::string_view appVersion);
    void Register(std::string_view appVersion);
    void AskAuthorization();
    void FetchUserData();
    /// Adopts the recovered account once the server says so.
    void SendRecoveryCode(std::string_view email, std::string_view code, std::string_view confirm);

    /// A feature's operations on this gateway.
    template <class T>
    T& Operations() {
        if (T* operations = Object().Find<T>()) return *operations;
        return Object().Add<T>(*this);
    }

    GameData& Data() const { return config.data; }
    const Device& Ports() const;
    void Send(const Operation& operation, ServerResponseSetter setter);
    /// For an operation that has no form post: over HTTP nothing is sent.
    void SendOnSocket(const Operation& operation, ServerResponseSetter setter);
    /// For a handler that takes the device first, for its clock or its preferences.
    ServerResponseSetter WithDevice(auto handler, auto... subject) const {
        return std::bind_front(handler, Ports(), subject...);
    }

private:
    void OnCreate() override;
    void OnStart() override;
    void Disconnect();

    void SetDuelsAsyncDelegates();
    void SetCompetitionsAsyncDelegates();
    void SetRegisterResponse(GameData& data, const Message& message);
    void Authorized(GameData& data, const Message& message);
    void SetAccountRecoveryVerifyResponse(GameData& data, const Message& message);
    /// Half a pair is a server error, and leaves the stored account alone.
    bool AdoptCredentials(const std::string& userId, const std::string& accessToken);

    void ErrorChecker(const std::string& word);
    void ShowAppNeedsUpdateNativeDialog();
    void EmergencyLanguageLoaded();
    void DebugLog(std::string_view log);
    void SetDebugResponse(GameData& data, const Message& message);

    Config config;
    ServerDialogs dialogs;
    PlayerCredentials playerCredentials;
    TimeOutInternetConnection& timeOutInternetConnection;
    HttpTransport& httpTransport;
    /// Null over HTTP.
    WSSConnectionManager* wssManager = nullptr;
    bool inActiveDuelStart = false;
    bool iShowUpdateNeeded = false;
};

}  // namespace brinvale
