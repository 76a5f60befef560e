/*
 * Turns milestones into named events for two back ends, which write them to the log. LogToBoth
 * serves the events that have the same name in both; the other functions spell out each service's
 * own name and parameters. Only FishCaughtCounter keeps state, in the preferences it is given.
 */
#include "services/analytics_manager.h"

#include "engine/core/log.h"
#include "services/first_time.h"

namespace brinvale::AnalyticsManager {
namespace {

/// One outside service, as far as the game knows it: named events with at most one parameter.
struct BackEnd {
    void LogEvent(std::string_view name) const { Log("{} event: {}", service, name); }
    void LogEvent(std::string_view name, std::string_view key, std::string_view value) const {
        Log("{} event: {} ({} = {})", service, name, key, value);
    }

    std::string_view service;
};

constexpr BackEnd socialEventsManager{"Social"};
constexpr BackEnd analyticsEventsManager{"Analytics"};

void LogToBoth(std::string_view name) {
    socialEventsManager.LogEvent(name);
    analyticsEventsManager.LogEvent(name);
}

}  // namespace

void InitializeSocialEvents() {
    socialEventsManager.LogEvent("app_activated");
}

void LogCaughtFirstFish() {
    LogToBoth("CaughtFirstFish");
}

void AdViewed() {
    socialEventsManager.LogEvent("content_viewed", "content_type", "rewarded_video");
    analyticsEventsManager.LogEvent("watchedvideoad");
}

void LogReach50StarsEvent() {
    LogToBoth("Reach50Stars");
}

void LogReach100StarsEvent() {
    LogToBoth("Reach100Stars");
}

void Log5StarsRatingEvent() {
    socialEventsManager.LogEvent("5StarRating");
    analyticsEventsManager.LogEvent("5StarsRating");
}

void UnlockedLocation(std::string_view location) {
    socialEventsManager.LogEvent("UnlockLocation", "location_name", location);
    analyticsEventsManager.LogEvent("location_unlocked", "location_name", location);
}

void JoinedLoction(std::string_view location) {
    // The social event has a fixed name, so the location goes into the value: "harbor" gives
    // "location_joined:harbor".
    socialEventsManager.LogEvent("achievement_unlocked", "description",
                                 fmt::format("location_joined:{}", location));
    analyticsEventsManager.LogEvent("location_joined", "location_name", location);
}

// Counts the catch, then reports the lowest mark reached that is still unreported. The 10th catch
// logs caught_10_fish; on the 11th that mark is known, and 11 < 50 ends the loop.
void FishCaughtCounter(Preferences& preferences) {
    constexpr std::string_view counterKey = "analytics_fish_caught_counter";
    const int caught = preferences.GetInt(counterKey) + 1;
    preferences.SetInt(counterKey, caught);
    for (const int mark : {10, 50, 100}) {
        if (caught < mark) return;
        const std::string event = fmt::format("caught_{}_fish", mark);
        // Returning after one report leaves higher marks for later catches: at a count of 60 with
        // nothing reported, this catch gives 10 and the next gives 50.
        if (FirstTimeOnDevice(preferences, "analytics_" + event)) return LogToBoth(event);
    }
}

}  // namespace brinvale::AnalyticsManager
