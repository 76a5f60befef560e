#include "rules/store.h"

#include "rules/tokens.h"

#include <sqlite3.h>
#include <nlohmann/json.hpp>

namespace brinvale::devserver {

// With defaults, so that a player saved before a field existed still loads.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(FishRecord, catches, stars, researched)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Cast, open, fish, stars, weight, answer)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Player, id, username, renamed, registeredAt, owned,
                                                tankBucks, orderReward, orderRewardAmount, location,
                                                firstVisits, selectedBait, rodLevel, cast, fish,
                                                fishCaught, heaviestCatch, fogLayer, dealDays,
                                                boughtPacks, switchedOff, weightUnit, language,
                                                avatar, meta)

Store::Store(const std::string& path) : database(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(path.c_str(), &opened);
    database.reset(opened);
    if (result != SQLITE_OK) throw std::runtime_error("cannot open the database " + path);

    // Two games started side by side share the file.
    sqlite3_busy_timeout(opened, 2000);
    // A log ahead of the file survives a kill without waiting for the disk at every cast.
    Query("PRAGMA journal_mode = WAL");
    Query("PRAGMA synchronous = NORMAL");
    Query(
        "CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY, token_hash TEXT NOT NULL, "
        "username TEXT UNIQUE COLLATE NOCASE, state TEXT)");
    Query(
        "CREATE TABLE IF NOT EXISTS reports (id INTEGER PRIMARY KEY, player INTEGER NOT NULL, "
        "kind TEXT NOT NULL, text TEXT NOT NULL)");
    Query(
        "CREATE TABLE IF NOT EXISTS records (kind TEXT NOT NULL, number INTEGER NOT NULL, "
        "state TEXT NOT NULL, PRIMARY KEY (kind, number))");
}

void Store::Transaction(const std::function<void()>& work) {
    Query("BEGIN IMMEDIATE");
    try {
        work();
        Query("COMMIT");
    } catch (...) {
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

PlayerId Store::Add(const std::string& accessToken) {
    Query("INSERT INTO players (token_hash) VALUES (?)", {HashToken(accessToken)});
    return sqlite3_last_insert_rowid(database.get());
}

bool Store::Accepts(PlayerId id, const std::string& accessToken) {
    return !Query("SELECT id FROM players WHERE id = ? AND token_hash = ?",
                  {std::to_string(id), HashToken(accessToken)})
                .empty();
}

std::optional<PlayerId> Store::Find(const std::string& username) {
    const auto ids = Query("SELECT id FROM players WHERE username = ?", {username});
    if (ids.empty()) return std::nullopt;
    return std::stoll(ids.front());
}

Player Store::Load(PlayerId id) {
    const auto states = Query("SELECT state FROM players WHERE id = ?", {std::to_string(id)});
    if (states.empty()) throw std::runtime_error("there is no player " + std::to_string(id));
    return nlohmann::json::parse(states.front()).get<Player>();
}

void Store::Save(const Player& player) {
    Query("UPDATE players SET username = ?, state = ? WHERE id = ?",
          {player.username, nlohmann::json(player).dump(), std::to_string(player.id)});
}

void Store::Edit(PlayerId id, const std::function<void(Player&)>& change) {
    Player player = Load(id);
    change(player);
    Save(player);
}

std::optional<std::string> Store::Record(const std::string& kind, int64_t number) {
    const auto states = Query("SELECT state FROM records WHERE kind = ? AND number = ?",
                              {kind, std::to_string(number)});
    if (states.empty()) return std::nullopt;
    return states.front();
}

void Store::Keep(const std::string& kind, int64_t number, const std::string& state) {
    Query("INSERT OR REPLACE INTO records (kind, number, state) VALUES (?, ?, ?)",
          {kind, std::to_string(number), state});
}

void Store::Forget(const std::string& kind, int64_t number) {
    Query("DELETE FROM records WHERE kind = ? AND number = ?", {kind, std::to_string(number)});
}

std::vector<int64_t> Store::Numbers(const std::string& kind) {
    std::vector<int64_t> numbers;
    for (const std::string& number :
         Query("SELECT number FROM records WHERE kind = ? ORDER BY number", {kind})) {
        numbers.push_back(std::stoll(number));
    }
    return numbers;
}

std::vector<Player> Store::Everyone() {
    std::vector<Player> players;
    for (const std::string& state : Query("SELECT state FROM players WHERE state IS NOT NULL")) {
        players.push_back(nlohmann::json::parse(state).get<Player>());
    }
    return players;
}

void Store::AddReport(PlayerId id, const std::string& kind, const std::string& text) {
    Query("INSERT INTO reports (player, kind, text) VALUES (?, ?, ?)",
          {std::to_string(id), kind, text});
    Query("DELETE FROM reports WHERE id <= last_insert_rowid() - 100");
}

std::vector<std::string> Store::Reports(const std::string& kind) {
    return Query("SELECT text FROM reports WHERE kind = ? ORDER BY id", {kind});
}

std::vector<std::string> Store::Query(const char* sql, const std::vector<std::string>& values) {
    const auto expect = [&](int result, int wanted) {
        if (result == wanted) return;
        throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(database.get()));
    };

    sqlite3_stmt* statement = nullptr;
    expect(sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr), SQLITE_OK);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
    int position = 0;
    for (const std::string& value : values) {
        expect(sqlite3_bind_text64(statement, ++position, value.data(), value.size(), SQLITE_STATIC,
                                   SQLITE_UTF8),
               SQLITE_OK);
    }

    std::vector<std::string> column;
    int result;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        column.emplace_back(text ? text : "");
    }
    expect(result, SQLITE_DONE);
    return column;
}

}  // namespace brinvale::devserver
