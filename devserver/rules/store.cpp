/*
 * Keeps each player as one row whose state column holds the whole Player as JSON, with the token's
 * hash and the username in columns of their own. Every statement but the rollback goes through
 * Query, which binds values as text and throws on failure. Add makes a row without a state, so a
 * Save must come before the first Load, which could not parse it. Lookups by name or address fold
 * the case of both the stored and the sought text.
 */
#include "rules/store.h"

#include "rules/text.h"
#include "rules/tokens.h"

#include <sqlite3.h>
#include <nlohmann/json.hpp>

namespace brinvale::devserver {

// With defaults, so that a player saved before a field existed still loads.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(FishRecord, catches, stars, researched)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Cast, open, fish, stars, weight, answer)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BuildingRecord, level, dueAt, upgradeEnds,
                                                pausedLeft, stock, stockAt)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Player, id, username, renamed, registeredAt, owned,
                                                location, firstVisits, selectedBait, rodLevel, cast,
                                                fish, fishCaught, heaviestCatch, fogLayer,
                                                fogRemovedWith, dealDays, boughtPacks, switchedOff,
                                                weightUnit, language, avatar, country, seenAt,
                                                email, pushToken, tank, starBar, buildings,
                                                orderReward, orderRewardAmount, rods, meta)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MailedCode, purpose, player, salt, hash, issuedAt,
                                                failures, lockedUntil)

namespace {

/// fold(text): the text with its case folded, so that "Åsa" and "åsa" are one name.
void Fold(sqlite3_context* context, int, sqlite3_value** values) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(values[0]));
    // NULL stays NULL, which equals nothing in SQL, so a row without a username or state is not
    // found by a lookup.
    if (!text) return sqlite3_result_null(context);
    const std::string folded = FoldCase(text);
    // SQLite has to copy the text, because folded is gone once the function returns.
    sqlite3_result_text64(context, folded.data(), folded.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

}  // namespace

Store::Store(const std::string& path) : database(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(path.c_str(), &opened);
    // Taken over before the result is checked, since SQLite wants the handle closed even when
    // opening failed.
    database.reset(opened);
    if (result != SQLITE_OK) throw std::runtime_error("cannot open the database " + path);

    // Two games started side by side share the file.
    sqlite3_busy_timeout(opened, 2000);
    sqlite3_create_function_v2(opened, "fold", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, Fold,
                               nullptr, nullptr, nullptr);
    // A log ahead of the file survives a kill without waiting for the disk at every cast.
    Query("PRAGMA journal_mode = WAL");
    // With the write-ahead log, NORMAL syncs at checkpoints instead of at each commit: a power cut
    // may lose the last commits but leaves the database consistent.
    Query("PRAGMA synchronous = NORMAL");
    Query(
        "CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY, token_hash TEXT NOT NULL, "
        "username TEXT UNIQUE COLLATE NOCASE, state TEXT)");
    Query(
        "CREATE TABLE IF NOT EXISTS reports (id INTEGER PRIMARY KEY, player INTEGER NOT NULL, "
        "kind TEXT NOT NULL, text TEXT NOT NULL)");
    // The table above is created without this column, so a fresh file passes through here too.
    // Rows that already exist get the time 0.
    if (Query("SELECT name FROM pragma_table_info('reports') WHERE name = 'time'").empty())
        Query("ALTER TABLE reports ADD COLUMN time INTEGER NOT NULL DEFAULT 0");
    Query("CREATE TABLE IF NOT EXISTS codes (address TEXT PRIMARY KEY, state TEXT NOT NULL)");
    Query(
        "CREATE TABLE IF NOT EXISTS records (kind TEXT NOT NULL, number INTEGER NOT NULL, "
        "state TEXT NOT NULL, PRIMARY KEY (kind, number))");
}

void Store::Transaction(const std::function<void()>& work) {
    // Takes the write lock at once, waiting up to the busy timeout, so that work which reads first
    // cannot fail later when it wants to write. SQLite does not nest BEGIN: a Transaction inside
    // another throws.
    Query("BEGIN IMMEDIATE");
    try {
        work();
        Query("COMMIT");
    } catch (...) {
        // Not through Query, which could throw and so replace the error that is on its way to the
        // caller.
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

PlayerId Store::Add(const std::string& accessToken) {
    Query("INSERT INTO players (token_hash) VALUES (?)", {HashToken(accessToken)});
    // An INTEGER PRIMARY KEY is SQLite's rowid itself, so this is the new player's id.
    return sqlite3_last_insert_rowid(database.get());
}

bool Store::Accepts(PlayerId id, const std::string& accessToken) {
    return !Query("SELECT id FROM players WHERE id = ? AND token_hash = ?",
                  {std::to_string(id), HashToken(accessToken)})
                .empty();
}

void Store::Retoken(PlayerId id, const std::string& accessToken) {
    // Raised before the write and not lowered by a rollback. A change that fails thus only makes
    // an earlier acceptance look out of date, while the other order could leave an old token
    // looking accepted.
    ++retokens;
    Query("UPDATE players SET token_hash = ? WHERE id = ?",
          {HashToken(accessToken), std::to_string(id)});
}

std::optional<PlayerId> Store::Find(const std::string& username) {
    // The column's NOCASE covers ASCII letters only, so "Åsa" and "åsa" can both be stored
    // although they fold to one name. The order makes the lowest id the answer then.
    const auto ids =
        Query("SELECT id FROM players WHERE fold(username) = ? ORDER BY id", {FoldCase(username)});
    if (ids.empty()) return std::nullopt;
    return std::stoll(ids.front());
}

std::optional<PlayerId> Store::FindByEmail(const std::string& email) {
    // Otherwise an empty address would match the first player whose stored email is empty.
    if (email.empty()) return std::nullopt;
    const auto ids = Query("SELECT id FROM players WHERE fold(json_extract(state, '$.email')) = ?",
                           {FoldCase(email)});
    if (ids.empty()) return std::nullopt;
    return std::stoll(ids.front());
}

std::optional<MailedCode> Store::Code(const std::string& email) {
    const auto states = Query("SELECT state FROM codes WHERE address = ?", {FoldCase(email)});
    if (states.empty()) return std::nullopt;
    return nlohmann::json::parse(states.front()).get<MailedCode>();
}

void Store::SaveCode(const std::string& email, const MailedCode& code) {
    // Replaces the whole state of the address, failures and lockedUntil included; whoever wants
    // those to carry over must put them in the new code.
    Query("INSERT OR REPLACE INTO codes (address, state) VALUES (?, ?)",
          {FoldCase(email), nlohmann::json(code).dump()});
}

Player Store::Load(PlayerId id) {
    const auto states = Query("SELECT state FROM players WHERE id = ?", {std::to_string(id)});
    if (states.empty()) throw std::runtime_error("there is no player " + std::to_string(id));
    return nlohmann::json::parse(states.front()).get<Player>();
}

void Store::Save(const Player& player) {
    // The row must exist already, since an UPDATE for an unknown id changes nothing. A username
    // that another row holds, ASCII case aside, breaks the UNIQUE rule and throws.
    Query("UPDATE players SET username = ?, state = ? WHERE id = ?",
          {player.username, nlohmann::json(player).dump(), std::to_string(player.id)});
}

// When the change throws, nothing is saved. A copy of the same player loaded before the edit and
// saved after it would write the old state back over it.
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
    // Rows that were added but not yet saved have no state to parse.
    for (const std::string& state :
         Query("SELECT state FROM players WHERE state IS NOT NULL ORDER BY id")) {
        players.push_back(nlohmann::json::parse(state).get<Player>());
    }
    return players;
}

void Store::AddReport(PlayerId id, const std::string& kind, const std::string& text, int64_t time) {
    // A new row's id is one above the largest in the table, so the highest ids are the newest. The
    // 101st report of a kind pushes out the oldest of that kind alone; ?1 lets one bound value
    // serve both places.
    Query("INSERT INTO reports (player, kind, text, time) VALUES (?, ?, ?, ?)",
          {std::to_string(id), kind, text, std::to_string(time)});
    // Error logs come far more often than feedback, and must not push it out.
    Query(
        "DELETE FROM reports WHERE kind = ?1 AND id NOT IN "
        "(SELECT id FROM reports WHERE kind = ?1 ORDER BY id DESC LIMIT 100)",
        {kind});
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
        // Numbers are bound as text as well: the INTEGER columns convert "7" to 7 when storing and
        // comparing. SQLITE_STATIC makes no copy, which holds because the values outlive the
        // statement, finalized when Query returns.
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
    // The loop also ends on an error, such as a broken constraint or a lock held too long; only
    // SQLITE_DONE means that the statement ran to its end.
    expect(result, SQLITE_DONE);
    return column;
}

}  // namespace brinvale::devserver
