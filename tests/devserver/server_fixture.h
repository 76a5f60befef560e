#pragma once

#include "rules/game_server.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace brinvale::devserver {

using Json = nlohmann::json;

inline constexpr int64_t day = 24 * 60 * 60;
inline constexpr int64_t mondayNoon = 1797854400;
inline const std::string belizeBait = "bait_location_belize";

/// A server in memory with one player, registered and signed in.
struct Playground {
    explicit Playground(const std::string& starter = "new", uint64_t seed = 1,
                        const std::string& database = ":memory:")
        : store(database),
          dice(seed),
          server({BRINVALE_SERVER_CONTENT, store, dice, [this] { return now; }, starter, "us",
                  [this](const Letter& letter) { letters.push_back(letter); }}) {
        credentials = Ask("user_register");
        credentials.erase("response");
        id = std::stoll(credentials["user_id"].get<std::string>());
        Ask("user_auth", credentials);
    }

    Json Send(const std::string& name, Json fields) {
        fields["request"] = name;
        return Json::parse(connection->Answer(fields.dump()));
    }

    /// As the client does after losing its socket: it opens another, signs in and, unless told
    /// otherwise, reloads the player's data. Later requests go there.
    void Reconnect(bool reload = true) {
        connection = std::make_unique<GameServer::Session>(server);
        Ask("user_auth", credentials);
        if (reload) Ask("user_data");
    }

    /// A request that must be answered.
    Json Ask(const std::string& name, const Json& fields = {}) {
        Json reply = Send(name, fields);
        EXPECT_EQ(reply["response"], name) << reply;
        return reply;
    }

    /// The error word of a request that must be refused and change nothing.
    std::string Refused(const std::string& name, const Json& fields = {}) {
        const auto before = Me().owned;
        Json reply = Send(name, fields);
        EXPECT_EQ(reply["response"], "error") << reply;
        EXPECT_EQ(Me().owned, before) << name;
        return reply.value("error", "");
    }

    /// What the server has pushed to the newest connection since it was last asked.
    std::vector<Json> Pushed() {
        std::vector<Json> pushes;
        for (const std::string& text : connection->TakePushes())
            pushes.push_back(Json::parse(text));
        return pushes;
    }

    Json Post(const std::string& path, std::vector<std::pair<std::string, std::string>> form = {}) {
        for (const char* key : {"user_id", "access_token"})
            form.emplace_back(key, credentials[key]);
        return Json::parse(server.Answer({path, EncodeForm(form)}).body);
    }

    Json Cast(const std::string& boosters = "") {
        return Ask("fish_cast", {{"big_fish_bonus", "0"}, {"boosters", boosters}});
    }
    Json Catch(bool landed = true) {
        return Ask("fish_catch", {{"fish_caught", landed ? "1" : "0"}});
    }

    Player Me() { return store.Load(id); }
    int Count(const std::string& goods) { return Me().Count(goods); }
    void Own(const std::string& goods, int amount) {
        store.Edit(id, [&](Player& player) { player.owned[goods] = amount; });
    }

    int64_t now = mondayNoon;
    /// What the server has mailed, oldest first.
    std::vector<Letter> letters;
    Store store;
    Dice dice;
    GameServer server;
    /// The newest connection.
    std::unique_ptr<GameServer::Session> connection = std::make_unique<GameServer::Session>(server);
    Json credentials;
    PlayerId id = 0;
};

struct NewPlayer : testing::Test, Playground {};

struct Veteran : testing::Test, Playground {
    Veteran() : Playground("veteran") {}
};

}  // namespace brinvale::devserver
