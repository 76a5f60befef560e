#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace brinvale::devserver {

using PlayerId = int64_t;

/// A player's history with one species.
struct FishRecord {
    int catches = 0;
    /// Those of the best catch.
    int stars = 0;
    /// The level reached by research; catches raise the level too.
    int researched = 0;
};

/// The last cast, until its catch or escape is reported.
struct Cast {
    bool open = false;
    /// Empty when nothing bit.
    std::string fish;
    int stars = 0;
    double weight = 0;
    /// The reply to the report, for a client that lost it and asks again.
    std::string answer;
};

/// All that the server knows of one player.
struct Player {
    /// The balance of a currency, or the count of a bait or booster.
    int Count(const std::string& goods) const {
        const auto found = owned.find(goods);
        return found == owned.end() ? 0 : found->second;
    }

    FishRecord Record(const std::string& species) const {
        const auto found = fish.find(species);
        return found == fish.end() ? FishRecord{} : found->second;
    }

    PlayerId id = 0;
    std::string username;
    bool renamed = false;
    int64_t registeredAt = 0;
    /// Of the server's locale at registration, lower case.
    std::string country = "us";
    /// The time of the latest request.
    int64_t seenAt = 0;
    /// As the player typed it; empty until the account is secured.
    std::string email;

    /// By wire name: "bucks", "gold", "crystals", "pearls", "stars", "wood", "booster_bite",
    /// "bait_location_belize" and so on. The stars open the locations.
    std::map<std::string, int> owned;
    /// What the fish in the tank will sell for. A catch reply has no room for bucks, so they are
    /// paid with the next player data or free deal.
    int tankBucks = 0;

    std::string location;
    std::map<std::string, int64_t> firstVisits;
    /// Empty when none is in use.
    std::string selectedBait;
    int rodLevel = 1;
    Cast cast;

    std::map<std::string, FishRecord> fish;
    int fishCaught = 0;
    double heaviestCatch = 0;
    /// The wood shop opens at 2.
    int fogLayer = 0;

    /// The day, counted from 1970, on which each deal was last taken.
    std::map<std::string, int64_t> dealDays;
    std::set<std::string> boughtPacks;

    /// The sound, vibration and push settings that are off.
    std::set<std::string> switchedOff;
    std::string weightUnit = "kg";
    std::string language = "en";
    int avatar = 1;
    /// The device's push subscription; this server sends nothing to it.
    std::string pushToken;
};

/// A code mailed to an address, and the wrong codes that the address has been sent.
struct MailedCode {
    bool Live(int64_t now, int64_t lifetime) const {
        return !hash.empty() && now < issuedAt + lifetime;
    }

    /// "secure" or "recover".
    std::string purpose;
    /// Who secures the account, or whose account is recovered.
    PlayerId player = 0;
    /// Of the salt and the code; empty once the code is used up.
    std::string salt;
    std::string hash;
    int64_t issuedAt = 0;
    int failures = 0;
    int64_t lockedUntil = 0;
};

}  // namespace brinvale::devserver
