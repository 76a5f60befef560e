#pragma once

#include <cstdint>

#include "rules/player.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace brinvale::devserver {

/// The players and their reports, in SQLite. A database failure throws std::runtime_error.
class Store {
public:
    explicit Store(const std::string& path = ":memory:");

    /// Keeps all that the work writes or, when it throws, none of it.
    void Transaction(const std::function<void()>& work);

    /// Players are numbered from 1. Only a hash of the token is kept.
    PlayerId Add(const std::string& accessToken);
    bool Accepts(PlayerId id, const std::string& accessToken);
    /// Every older token of the player is refused from now on.
    void Retoken(PlayerId id, const std::string& accessToken);
    /// Counts the retokens: a token accepted at one count is accepted while it stays.
    std::uint64_t Retokens() const { return retokens; }
    /// Ignores the case of the name.
    std::optional<PlayerId> Find(const std::string& username);
    /// The player whose account is secured with the address, ignoring its case.
    std::optional<PlayerId> FindByEmail(const std::string& email);

    Player Load(PlayerId id);
    void Save(const Player& player);
    void Edit(PlayerId id, const std::function<void(Player&)>& change);
    /// Every player, for rankings and records.
    std::vector<Player> Everyone();

    /// What a feature keeps beside the players: a JSON text by kind and number.
    std::optional<std::string> Record(const std::string& kind, int64_t number);
    void Keep(const std::string& kind, int64_t number, const std::string& state);
    void Forget(const std::string& kind, int64_t number);
    /// The numbers of a kind, in order.
    std::vector<int64_t> Numbers(const std::string& kind);

    /// Of an address, ignoring its case.
    std::optional<MailedCode> Code(const std::string& email);
    void SaveCode(const std::string& email, const MailedCode& code);

    /// Error reports and feedback, with the time in seconds since 1970; the newest hundred of each
    /// kind are kept.
    void AddReport(PlayerId id, const std::string& kind, const std::string& text, int64_t time);
    std::vector<std::string> Reports(const std::string& kind);

private:
    /// Runs one statement and gives the first column of its rows.
    std::vector<std::string> Query(const char* sql, const std::vector<std::string>& values = {});

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
    std::uint64_t retokens = 0;
};

}  // namespace brinvale::devserver
