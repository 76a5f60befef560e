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
    /// Served to a device that cannot sign in, such as one whose account was recovered elsewhere.
    /// It works on no player of its own.
    bool signedOut = false;
    /// Answers from the state as it stands a refused request that repeats one whose reply a broken
    /// connection may have lost, whatever came between: the reply that it was given.
    Json (*again)(Turn&, const Json& answered) = nullptr;
};

/// Far more than a player who is away for a while has waiting.
constexpr size_t pushesKept = 1000;

constexpr Operation operations[] = {
    {"user_data", UserData},
    {"profile_get", ProfileGet},
    {"player_feedback", PlayerFeedback},
    {"account_secure", AccountSecure},
    {"account_secure_verify", AccountSecureVerify},
    {"account_recover", AccountRecover, nullptr, true},
    {"account_recover_verify", AccountRecoverVerify, nullptr, true},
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
    {"building_upgrade_2", BuildingUpgrade},
    {"building_upgrade_cancel_2", BuildingUpgradeCancel},
    {"building_upgrade_confirm_2", BuildingUpgradeConfirm},
    {"building_upgrade_instant_2", BuildingUpgradeInstant},
    {"building_collect_2", BuildingCollect, nullptr, false, BuildingCollectAgain},
    {"user_fishing", UserFishing},
    {"fish_tank", FishTank},
    {"fish_tank_sell", FishTankSell},
    {"fog_info", FogInfo},
    {"fog_remove", FogRemove},
    {"equipment_info", EquipmentInfo},
    {"equipment_upgrade", EquipmentUpgrade},
    {"order_board", OrderBoard},
    {"search_duel", SearchDuel},
    {"search_cancel", SearchCancel},
    {"duel_fish", DuelFish},
    {"duel_ready", DuelReady},
    {"duel_loaded", DuelLoaded},
    {"duel_give_up", DuelGiveUp},
    {"duel_timer", DuelTimer},
    {"duel_reward_collect", DuelRewardCollect},
    {"duel_reward_spin", DuelRewardSpin},
    {"chat_send", ChatSend},
    {"premium_spin_prepare", PremiumSpinPrepare},
    {"premium_spin_spin", PremiumSpinSpin},
    {"order_deliver", OrderDeliver},
    {"order_reject", OrderReject},
    {"order_skip_time", OrderSkipTime},
    {"order_skip_day", OrderSkipDay},
    {"order_use_pearl", OrderUsePearl},
    {"order_collect", OrderCollect},
    {"golden_machine_prepare", GoldenMachinePrepare},
    {"golden_machine_spin", GoldenMachineSpin},
    {"competition_rankings", CompetitionRankings},
    {"competition_result", CompetitionResult},
    {"competition_reward_collect", CompetitionRewardCollect},
    {"rankings", Rankings, "rankings"},
    {"fish_info", FishInfo},
    {"fish_rankings", FishRankings},
};

const Operation& FindOperation(const std::string& name) {
    for (const Operation& operation : operations) {
        if (operation.name == name || operation.name == name + "_2") return operation;
    }
    throw Refusal("unknown_request");
}

/// Runs the work on a player, or on none, and saves the result in one transaction. What it pushes
/// is added to the pushes, and what it mails is mailed, once the work is kept.
Json Play(const GameServer::Config& server, const Catalogue& tables, const Request& request,
          const std::function<std::optional<Player>()>& fetch, Pushes& pushes,
          const std::function<Json(Turn&)>& work) {
    Json reply;
    Pushes made;
    std::vector<CodeToMail> outbox;
    const int64_t now = server.clock();
    server.store.Transaction([&] {
        std::optional<Player> player = fetch();
        Player nobody;
        Turn turn{request, player ? *player : nobody, tables, server.store, server.dice, now, {}};
        turn.player.seenAt = now;
        reply = work(turn);
        if (player) server.store.Save(*player);
        made = std::move(turn.pushes);
        outbox = std::move(turn.outbox);
    });
    std::ranges::move(made.made, std::back_inserter(pushes.made));
    for (const CodeToMail& mail : outbox)
        server.post(Compose(server.contentFolder + "/languages", mail, now));
    return reply;
}

std::optional<Player> Nobody() {
    return std::nullopt;
}

/// What a connection signed in with a token that has since been replaced is told.
std::string Invalidated() {
    return Json{{"response", "error"}, {"error", "account_invalidated"}}.dump();
}

Json Register(const GameServer::Config& server, const Catalogue& tables, const Request& request,
              Pushes& pushes) {
    const std::string token = NewToken();
    const auto add = [&] { return Player{.id = server.store.Add(token)}; };
    return Play(server, tables, request, add, pushes, [&](Turn& turn) -> Json {
        const std::string language = request.TextOr("language", "");
        if (IsPlainName(language)) turn.player.language = language;
        turn.player.country = server.country;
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

/// The balances may have moved since the lost reply was written.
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
    : config(std::move(config)),
      catalogue(this->config.contentFolder + "/tables"),
      stepped(this->config.clock()) {
    const std::string& starter = this->config.starter;
    if (!Named(catalogue.starters, starter)) throw std::runtime_error("no starter " + starter);
    this->config.store.Transaction([&] { MakeNamesUnique(this->config.store, catalogue); });
    // The features' work that comes due with time is added here.
    AddStepper(StepCompetitions);
    AddStepper(StepDuels);
}

std::string GameServer::Session::Answer(std::string_view message) {
    Pushes pushes;
    std::string text = Respond([&] {
        const Config& config = server.config;
        const Request request = Request::FromMessage(message);
        const std::string& name = request.Text("request");

        Json reply;
        if (name == "user_register") {
            reply = Register(config, server.catalogue, request, pushes);
        } else if (name == "user_auth") {
            player.reset();
            player = Authenticate(config.store, request);
            accessToken = request.Text("access_token");
            toldInvalidated = false;
            acceptedAt = config.store.Retokens();
            server.recentReplies.SignIn(*player, number);
            server.mailboxes[*player].session = number;
            // What the player is in the middle of follows the reply, before the player data.
            const auto load = [&] { return config.store.Load(*player); };
            Play(config, server.catalogue, request, load, pushes, DuelStateAtSignIn);
        } else if (const Operation& operation = FindOperation(name); operation.signedOut) {
            reply = Play(config, server.catalogue, request, Nobody, pushes, operation.run);
        } else {
            Require(player.has_value(), "not_signed_in");
            // Until it signs in again, as a device whose account was recovered elsewhere does not.
            if (!config.store.Accepts(*player, accessToken)) {
                toldInvalidated = true;
                throw Refusal("account_invalidated");
            }
            RecentReplies& recent = server.recentReplies;
            const auto lost = recent.Begin(*player, number, message, name == "user_data");
            const auto load = [&] { return config.store.Load(*player); };
            try {
                reply = Play(config, server.catalogue, request, load, pushes, operation.run);
            } catch (const Refusal&) {
                // A catch or a purchase that cannot be made twice has been made all the same.
                if (lost) {
                    reply = Json::parse(*lost);
                    UpdateBalances(reply.contains("stats") ? reply["stats"] : reply, load());
                } else if (const auto unread = operation.again
                                                   ? recent.Unread(*player, number, message)
                                                   : std::nullopt) {
                    const Json answered = Json::parse(*unread);
                    const auto again = [&](Turn& turn) { return operation.again(turn, answered); };
                    reply = Play(config, server.catalogue, request, load, pushes, again);
                } else {
                    throw;
                }
            }
            recent.Add(*player, number, std::string(message), reply.dump());
        }
        reply["response"] = name;
        return reply;
    });
    server.Post(pushes);
    return text;
}

std::vector<std::string> GameServer::Session::TakePushes() {
    if (!player) return {};
    // Told at once, not only at the next request.
    Store& store = server.config.store;
    if (!toldInvalidated && acceptedAt != store.Retokens()) {
        if (!store.Accepts(*player, accessToken)) {
            toldInvalidated = true;
            return {Invalidated()};
        }
        acceptedAt = store.Retokens();
    }
    if (toldInvalidated) return {};
    const auto found = server.mailboxes.find(*player);
    if (found == server.mailboxes.end() || found->second.session != number) return {};
    // An empty queue would cost one to make in its place.
    if (found->second.waiting.empty()) return {};
    std::deque<std::string> waiting = std::exchange(found->second.waiting, {});
    return {std::make_move_iterator(waiting.begin()), std::make_move_iterator(waiting.end())};
}

HttpReply GameServer::Answer(const HttpCall& call) {
    if (!call.form) return Download(config.contentFolder, call.path);

    // The client looks for a refusal in the body, so it comes with status 200 as well.
    Pushes pushes;
    HttpReply reply{.body = Respond([&] {
                        const Request request = Request::FromForm(*call.form);
                        if (call.path == "/user_register")
                            return Register(config, catalogue, request, pushes);

                        Require(call.path.starts_with('/'), "unknown_request");
                        const Operation& operation = FindOperation(call.path.substr(1));
                        if (operation.signedOut)
                            return Play(config, catalogue, request, Nobody, pushes, operation.run);
                        const PlayerId player = Authenticate(config.store, request);
                        const auto load = [&] { return config.store.Load(player); };
                        const Json reply =
                            Play(config, catalogue, request, load, pushes, operation.run);
                        return operation.bareList ? reply.at(operation.bareList) : reply;
                    })};
    Post(pushes);
    return reply;
}

void GameServer::AddStepper(Stepper stepper) {
    steppers.push_back(std::move(stepper));
}

void GameServer::Step() {
    const int64_t now = config.clock();
    const int64_t since = std::exchange(stepped, now);
    for (const Stepper& stepper : steppers) {
        Tick tick{catalogue, config.store, config.dice, since, now, {}};
        try {
            config.store.Transaction([&] { stepper(tick); });
        } catch (const std::exception& failure) {
            fmt::print(stderr, "brinvale-devserver: {}\n", failure.what());
            continue;
        }
        Post(tick.pushes);
    }
}

void GameServer::Push(PlayerId player, std::string message) {
    std::deque<std::string>& waiting = mailboxes[player].waiting;
    waiting.push_back(std::move(message));
    if (waiting.size() > pushesKept) waiting.pop_front();
}

void GameServer::Post(Pushes& pushes) {
    for (auto& [player, message] : pushes.made) Push(player, std::move(message));
    pushes.made.clear();
}

}  // namespace brinvale::devserver
