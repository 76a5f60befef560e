#pragma once

#include <string_view>

namespace brinvale {

class Preferences;

/// Reports the player's milestones to the social and the analytics service. The back ends only
/// write to the log: nothing is sent anywhere.
namespace AnalyticsManager {

/// At start, and whenever the game comes back from a pause.
void InitializeSocialEvents();

void LogCaughtFirstFish();
void AdViewed();
void LogReach50StarsEvent();
void LogReach100StarsEvent();
void Log5StarsRatingEvent();
void UnlockedLocation(std::string_view location);
void JoinedLoction(std::string_view location);

/// For every catch: reports 10, 50 and 100 fish, each once on a device and one at a time.
void FishCaughtCounter(Preferences& preferences);

}  // namespace AnalyticsManager
}  // namespace brinvale
