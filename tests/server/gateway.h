#pragma once

#include <gmock/gmock.h>

#include "foundations/data/listen.h"
#include "model/game_data.h"
#include "server/server_connection_manager.h"
#include "support/stage.h"

namespace brinvale {

using Frames = std::vector<std::string>;

/// A gateway on a fake device, with the test playing the server.
struct Gateway {
    /// Its first socket is still connecting. The start-up is played by a listener that signs in.
    explicit Gateway(ServerProtocol protocol = ServerProtocol::WSS, bool knownDevice = true);

    ServerConnectionManager* operator->() const { return ServerConnectionManager::Instance.Get(); }
    /// Adds a gateway, as loading the first scene does.
    void AddGateway(ServerProtocol protocol);
    /// Takes a known device through its sign-in, and forgets what was sent for it.
    Gateway& SignIn();

    FakeNetwork::Connection& Socket() { return stage.device.network.connections.back(); }
    FakeNetwork::Exchange& LastPost() { return Posts().back(); }
    std::deque<FakeNetwork::Exchange>& Posts() { return stage.device.network.exchanges; }
    std::vector<NativeDialog>& Dialogs() { return stage.device.shell.dialogs; }
    Preferences& Prefs() { return stage.device.preferences; }

    void Accept();
    void Break();
    /// `members` is the inside of a JSON object.
    void Push(std::string_view name, std::string_view members = {});
    void Answer(std::string body, int status = 200);
    /// Answers the last request on whichever transport is in use, and forgets what was sent.
    void Settle(std::string_view name);
    /// The frames that have come since the last call, and only their request names.
    Frames TakeFrames() { return std::exchange(Socket().received, {}); }
    Frames TakeNames();

    /// How often the event is raised from now on.
    const int& Count(GameEvent& event);

    GameData data;
    std::deque<int> counts;
    int restarts = 0;
    int reportsStored = 0;
    Stage stage;
};

}  // namespace brinvale
