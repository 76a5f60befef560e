/*
 * Sets up the gateway's transports and directs operations and server errors through them. The HTTP
 * transport is made in either protocol, the socket only for WSS, and a null wssManager is what
 * later tells the two apart. Creation replaces the previous gateway, and the start opens the
 * connection. Errors from both transports meet in ErrorChecker, which chooses between an event,
 * the update dialog and a restart.
 */
#include "server/server_connection_manager.h"

#include "engine/core/engine.h"
#include "engine/device/shell.h"
#include "foundations/data/listen.h"
#include "model/game_data.h"
#include "server/message.h"
#include "server/transport/http_transport.h"
#include "server/transport/wss_connection_manager.h"

namespace brinvale {

// The transport's settings refer to config and dialogs, so those members must stay declared before
// httpTransport: members are initialised in order of declaration.
ServerConnectionManager::ServerConnectionManager(Config settings)
    : config(std::move(settings)),
      dialogs(Ports().shell, Data().foundation.language, config.restart),
      timeOutInternetConnection(Object().Add<TimeOutInternetConnection>()),
      httpTransport(Object().Add<HttpTransport>({
          .data = Data(),
          .connection = Data().connection,
          .addresses = config.addresses,
          .httpMethod = config.httpMethod,
          .dialogs = dialogs,
          .errorHandler = std::bind_front(&ServerConnectionManager::ErrorChecker, this),
      })) {
    playerCredentials.app_version = Ports().shell.Facts().appVersion;
    Listen(Data().startup.onLocalizationFinished, *this,
           &ServerConnectionManager::EmergencyLanguageLoaded);
    // Over HTTP the constructor ends here, leaving wssManager null and the duel and competition
    // delegates unset.
    if (config.protocol == ServerProtocol::HTTP) return;

    wssManager = &Object().Add<WSSConnectionManager>({
        .data = Data(),
        .connection = Data().connection,
        .url = config.addresses.WebSocketUrl(),
        .errorHandler = std::bind_front(&ServerConnectionManager::ErrorChecker, this),
    });
    SetDuelsAsyncDelegates();
    SetCompetitionsAsyncDelegates();
}

void ServerConnectionManager::OnCreate() {
    if (Instance) {
        // The old one is destroyed only at the end of the frame, and must write nothing until then.
        Instance->Disconnect();
        Instance->Object().Destroy();
    }
    // Set only after the old gateway has been dealt with, since Instance is the one way to reach
    // it.
    Instance = this;
    Object().KeepAcrossScenes();
}

void ServerConnectionManager::OnStart() {
    GameData& data = Data();
    data.meta.orderBoard.herbMustWalk = false;
    data.startup.currentSceneWhoseBundlesAreBeingDownloaded.SetValue("");
    data.startup.currentlyDownloadingAssetBundle.SetValue(false);
    data.duels.searchActiveAtStart.SetValue(false);
    // The socket has to be initialised first. HTTP has no connection to open, so the opened event
    // is raised at once and its listeners work the same way.
    if (wssManager) return wssManager->Initialize();
    data.connection.onServerConnectionOpened.Raise();
}

const Device& ServerConnectionManager::Ports() const {
    return GetEngine().device;
}

bool ServerConnectionManager::IsWebSocketOpen() const {
    return wssManager && wssManager->IsWebSocketOpen();
}

void ServerConnectionManager::Disconnect() {
    if (wssManager) wssManager->Close();
    httpTransport.Close();
    timeOutInternetConnection.StopTimeOut();
}

void ServerConnectionManager::HardReload() {
    Disconnect();
    config.restart();
}

void ServerConnectionManager::Send(const Operation& operation, ServerResponseSetter setter) {
    // The socket request carries no credentials, while each HTTP request takes them along as
    // parameters.
    if (wssManager) return wssManager->Request(operation, std::move(setter));
    httpTransport.Request(operation, playerCredentials.DictionaryValues(), std::move(setter));
}

void ServerConnectionManager::SendOnSocket(const Operation& operation,
                                           ServerResponseSetter setter) {
    if (wssManager) Send(operation, std::move(setter));
}

// Two words have an answer of their own and return early. Any other is logged, sent to the server
// with the recent log, and shown in a dialog that offers a restart.
void ServerConnectionManager::ErrorChecker(const std::string& word) {
    if (word == "account_invalidated") return Data().connection.onAccountInvalidated.Raise();
    if (word == "app_needs_update") return ShowAppNeedsUpdateNativeDialog();
    LogError("Server error: {} sending to API...", word);
    DebugLog(config.recentLog());
    dialogs.RestartAppFromServerError(word);
}

void ServerConnectionManager::ShowAppNeedsUpdateNativeDialog() {
    if (Data().foundation.language.IsLoaded()) return dialogs.DisplayNativeDialogForUpdateApp();
    // The dialog needs translated text, so it waits for the language. The flag is set before the
    // event is raised, because EmergencyLanguageLoaded shows nothing without it.
    iShowUpdateNeeded = true;
    Data().startup.onStartLoadingLocalization.Raise();
}

void ServerConnectionManager::EmergencyLanguageLoaded() {
    // This runs whenever a localisation finishes, so an ordinary load passes with the flag false.
    // The exchange clears it, and one request for the dialog shows it once.
    if (std::exchange(iShowUpdateNeeded, false)) dialogs.DisplayNativeDialogForUpdateApp();
}

void ServerConnectionManager::DebugLog(std::string_view log) {
    httpTransport.RequestQuietly({"debug_log", {{"log", log}}},
                                 playerCredentials.DictionaryValues(),
                                 std::bind_front(&ServerConnectionManager::SetDebugResponse, this));
}

void ServerConnectionManager::SetDebugResponse(GameData&, const Message& message) {
    // Only the answer "logged" counts as stored; with any other, onLogReported is not called.
    if (message.Field<std::string>("debug") == "logged") config.onLogReported();
}

}  // namespace brinvale
