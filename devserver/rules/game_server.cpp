#include "rules/game_server.h"

#include "rules/downloads.h"
#include "rules/operations/operations.h"
#include "rules/text.h"
#include "rules/tokens.h"

#include <fmt/format.h>

namespace brinvale::devserver {
namespace {

struct Operation {
    /// The message's name. Its path is the name without the version ending "_2".
    std::string_view name;
    Json (*run)(Turn&);
    /// Over HTTP the reply is this list alone.
    const char* bareList = nullptr;
};

constexpr Operation operations[] = {
    {"user_data", UserData},
    {"profile_get", ProfileGet},
    {"player_feedback", PlayerFeedback},
    {"debug_log", DebugLog},
    {"settings_get", SettingsGet},
    {"settings_update", SettingsUpdate},
    {"bait_list", BaitList, "baits"},
    {"bait_select", BaitSelect},
    {"fish_cast", FishCast},
    {"fish_catch", FishCatch},
    {"location_list", LocationList, "locations"},
    {"location_select", LocationSelect},
    {"location_fish", LocationFish, "fishes"},
    {"fish_lab_list", FishLabList},
    {"fish_lab_research", FishLabResearch},
    {"shop_items", ShopItems},
    {"shop_buy_bait", ShopBuyBait},
    {"shop_buy_bucks", ShopBuyBucks},
    {"shop_buy_crystals", ShopBuyCrystals},
    {"shop_buy_booster", ShopBuyBooster},
    {"shop_buy_wood", ShopBuyWood},
    {"shop_buy_deal", ShopBuyDeal},
    {"currency_exchange_2", CurrencyExchange},
    {"pack_contents", PackContents},
    {"sandbox_products", SandboxProducts},
    {"sandbox_purchase", SandboxPurchase},
    {"user_buildings_2", UserBuildings},
    {"order_board", OrderBoard},
};

const Operation& FindOperation(const std::string& name) {
    for (const Operation& operation : operations) {
        if (operation.name == name || operation.name == name + "_2") return operation;
    }
    throw Refusal("unknown_request");
}

/// Runs the work on a player and saves the result, in one transaction.
Json Play(const GameServer::Config& server, const Catalogue& tables, const Request& request,
          const std::function<Player()>& fetch, const std::function<Json(Turn&)>& work) {
    Json reply;
    server.store.Transaction([&] {
        Player player = fetch();
        Turn turn{request, player, tables, server.store, server.dice, server.clock()};
        reply = work(turn);
        server.store.Save(player);
    });
    return reply;
}

Json Register(const GameServer::Config& server, const Catalogue& tables, const Request& request) {
    const std::string token = NewToken();
    const auto add = [&] { return Player{.id = server.store.Add(token)}; };
    return Play(server, tables, request, add, [&](Turn& turn) -> Json {
        const std::string language = request.TextOr("language", "");
        if (IsPlainName(language)) turn.player.language = language;
        Welcome(turn, *Named(tables.starters, server.starter));
        return {{"user_id", std::to_string(turn.player.id)},
                {"access_token", token},
                {"start_scene", "fishing"}};
    });
}

PlayerId Authenticate(Store& store, const Request& request) {
    const auto id = ParseNumber<PlayerId>(request.TextOr("user_id", ""));
    Require(id && store.Accepts(*id, request.TextOr("access_token", "")), "account_invalidated");
    return *id;
}

/// The player data that a reconnect fetches may have paid for the tank since they were written.
void UpdateBalances(Json& balances, const Player& player) {
    for (const char* currency : {"bucks", "gold", "crystals", "wood"}) {
        if (balances.contains(currency)) balances[currency] = player.Count(currency);
    }
}

/// The reply's text, or the error that took its place.
std::string Respond(const std::function<Json()>& answer) {
    std::string word = "server_error";
    try {
        return answer().dump();
    } catch (const Refusal& refusal) {
        word = refusal.what();
    } catch (const std::exception& failure) {
        fmt::print(stderr, "brinvale-devserver: {}\n", failure.what());
    }
    return Json{{"response", "error"}, {"error", word}}.dump();
}

}  // namespace

GameServer::GameServer(Config config)
    : config(std::move(config)), catalogue(this->config.contentFolder + "/tables") {
    const std::string& starter = this->config.starter;
    if (!Named(catalogue.starters, starter)) throw std::runtime_error("no starter " + starter);
}

std::string GameServer::Session::Answer(std::string_view message) {
    return Respond([&] {
        const Config& config = server.config;
        const Request request = Request::FromMessage(message);
        const std::string& name = request.Text("request");

        Json reply;
        if (name == "user_register") {
            reply = Register(config, server.catalogue, request);
        } else if (name == "user_auth") {
            player.reset();
            player = Authenticate(config.store, request);
            server.recentReplies.SignIn(*player, number);
        } else {
            Require(player.has_value(), "not_signed_in");
            RecentReplies& recent = server.recentReplies;
            const auto lost = recent.Begin(*player, number, message, name == "user_data");
            const auto load = [&] { return config.store.Load(*player); };
            try {
                reply = Play(config, server.catalogue, request, load, FindOperation(name).run);
            } catch (const Refusal&) {
                // A catch or a purchase that cannot be made twice has been made all the same.
                if (!lost) throw;
                reply = Json::parse(*lost);
                UpdateBalances(reply.contains("stats") ? reply["stats"] : reply, load());
            }
            recent.Add(*player, number, std::string(message), reply.dump());
        }
        reply["response"] = name;
        return reply;
    });
}

HttpReply GameServer::Answer(const HttpCall& call) {
    if (!call.form) return Download(config.contentFolder, call.path);

    // The client looks for a refusal in the body, so it comes with status 200 as well.
    return {.body = Respond([&] {
                const Request request = Request::FromForm(*call.form);
                if (call.path == "/user_register") return Register(config, catalogue, request);

                Require(call.path.starts_with('/'), "unknown_request");
                const Operation& operation = FindOperation(call.path.substr(1));
                const PlayerId player = Authenticate(config.store, request);
                const auto load = [&] { return config.store.Load(player); };
                const Json reply = Play(config, catalogue, request, load, operation.run);
                return operation.bareList ? reply.at(operation.bareList) : reply;
            })};
}

}  // namespace brinvale::devserver
