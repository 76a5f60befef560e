#pragma once

#include "rules/meta_state.h"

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

/// One of the player's buildings. Times are seconds since 1970.
struct BuildingRecord {
    int level = 1;
    /// When the next collect is due, unless an upgrade has paused the count.
    int64_t dueAt = 0;
    /// 0 while no upgrade runs.
    int64_t upgradeEnds = 0;
    /// What was left of the count when the running upgrade paused it.
    int64_t pausedLeft = 0;
    /// The sawmill's wood, as it stood at that time.
    double stock = 0;
    int64_t stockAt = 0;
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
    /// By the name of the species; the tank sells them at their level's price.
    std::map<std::string, int> tank;
    /// Towards the tank's next stars, by the fish sold.
    int starBar = 0;
    /// By wire name; a collect or an upgrade makes the missing ones.
    std::map<std::string, BuildingRecord> buildings;
    /// Of a delivered order, until it is collected; amount 0 when none waits.
    std::string orderReward;
    int orderRewardAmount = 0;

    std::string location;
    std::map<std::string, int64_t> firstVisits;
    /// Empty when none is in use.
    std::string selectedBait;
    /// The rod in use, that of the location.
    int rodLevel = 1;
    /// By location; a location not listed has the first.
    std::map<std::string, int> rods;
    Cast cast;

    std::map<std::string, FishRecord> fish;
    int fishCaught = 0;
    double heaviestCatch = 0;
    /// The wood shop opens at 2.
    int fogLayer = 0;
    /// The option of the last removal, until the ways to explore are asked again: the client asks
    /// for them each time it offers them, so the same option before that is the same removal.
    int fogRemovedWith = 0;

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

    MetaState meta;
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
