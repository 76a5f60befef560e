#pragma once

#include "rules/catalogue.h"
#include "rules/dice.h"
#include "rules/mail.h"
#include "rules/request.h"
#include "rules/store.h"

#include <nlohmann/json.hpp>

#include <string_view>
#include <utility>
#include <vector>

namespace brinvale::devserver {

using Json = nlohmann::json;

inline constexpr int64_t secondsPerDay = 24 * 60 * 60;

/// Messages that the server sends unasked. They go out only once the work that made them is kept,
/// after the reply to the request that made them.
struct Pushes {
    /// The message is the fields with "response" = name, as the client reads a push.
    void Push(PlayerId player, std::string_view name, Json fields = Json::object());

    /// Oldest first.
    std::vector<std::pair<PlayerId, std::string>> made;
};

/// One operation of one player: what it may read and change, and the rules that features share.
struct Turn {
    const Place& Here() const;
    bool IsUnlocked(const Place& place) const { return player.Count("stars") >= place.unlockStars; }
    int StarsAt(const Place& place) const;
    int LevelOf(const Species& species) const;
    bool IsLegendOpen() const { return IsLegendOpen(Here()); }
    bool IsLegendOpen(const Place& place) const;
    /// What a fish of so many stars weighs, in kilograms. A fish of 12 stars weighs more than one
    /// of 11 and at most 12.
    double WeightOf(const Species& species, double stars) const;

    /// The baits that work here, with their prices; the location's own comes first.
    std::vector<ShopOffer> LocalBaits() const { return BaitsOf(Here()); }
    std::vector<ShopOffer> BaitsOf(const Place& place) const;
    /// Names the bait that "bait_location" stands for.
    std::vector<Goods> Localised(std::vector<Goods> goods) const;

    void Give(const std::string& goods, int amount);
    void Give(const std::vector<Goods>& goods);
    /// Refuses with "not_enough_<goods>" when the player has too little.
    void Take(const std::string& goods, int amount);

    /// An object with the player's count of each.
    Json Counts(std::initializer_list<const char*> goods) const;
    Json Balances() const;
    Json Boosters() const;
    Json Bait(const std::string& name) const;
    Json Whereabouts() const;

    const Request& request;
    Player& player;
    const Catalogue& tables;
    Store& store;
    Dice& dice;
    int64_t now;
    Pushes pushes;
    /// Mailed once the turn's work is kept.
    std::vector<CodeToMail> outbox = {};
};

/// One step of the server's clock, for work that comes due with time rather than with a request.
struct Tick {
    /// The moment came after the step before and by this one.
    bool Passed(int64_t moment) const { return since < moment && moment <= now; }

    const Catalogue& tables;
    Store& store;
    Dice& dice;
    /// The time of the step before; the server's start for the first.
    int64_t since;
    int64_t now;
    Pushes pushes;
};

/// The goods as deals and packs list them.
Json Contents(const std::vector<Goods>& goods);

}  // namespace brinvale::devserver
