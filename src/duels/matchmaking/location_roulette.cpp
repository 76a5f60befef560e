#include "duels/matchmaking/location_roulette.h"

#include "engine/core/scene_object.h"
#include "engine/maths/random.h"
#include "engine/ui/image.h"
#include "model/worldmap/locations.h"

namespace brinvale {
namespace {

constexpr float startDelay = 0.5f;
constexpr float fastSeconds = 1.5f;
constexpr float fastStep = 0.08f;
/// The slow frames, each longer than the last, before the duel's location.
constexpr float slowSteps[] = {0.14f, 0.2f, 0.28f, 0.38f};

}  // namespace

std::vector<int> MatchmakingLocationSelector::PickDecoys(int locationCount, int finalLocation,
                                                         const std::function<int(int)>& draw) {
    std::vector<int> decoys;
    if (locationCount <= 0) return decoys;
    // With fewer than three, a decoy cannot differ from both; the rule then gives way.
    const bool strict = locationCount >= 3;
    int previous = 0;
    for (int i = 0; i < decoyCount; ++i) {
        int pick = draw(locationCount);
        for (int tries = 0; strict && (pick == previous || pick == finalLocation) && tries < 1000;
             ++tries) {
            pick = draw(locationCount);
        }
        decoys.push_back(pick);
        previous = pick;
    }
    return decoys;
}

void MatchmakingLocationSelector::StartAnimating(const std::string& selectedLocation) {
    spinning.Stop();
    finalLocationResult =
        static_cast<int>(PlayerLocationEnumScriptable::GetLocationEnum(selectedLocation));
    const int known = static_cast<int>(std::size(locationNames));
    const int listed = static_cast<int>(config.locationsList.locations.size());
    const int count = listed > 0 ? std::min(listed, known) : known;
    randomLocations =
        PickDecoys(count, finalLocationResult, [this](int n) { return Random().Range(0, n); });
    spinning = StartRoutine(Spin());
}

void MatchmakingLocationSelector::DisplayLocation(const std::string& selectedLocation) {
    spinning.Stop();
    finalLocationResult =
        static_cast<int>(PlayerLocationEnumScriptable::GetLocationEnum(selectedLocation));
    Show(finalLocationResult);
}

Routine MatchmakingLocationSelector::Spin() {
    co_await Seconds(startDelay);
    std::size_t next = 1;
    for (float spent = 0; spent < fastSeconds && !randomLocations.empty(); spent += fastStep) {
        Show(randomLocations[next++ % randomLocations.size()]);
        co_await Seconds(fastStep);
    }
    for (const float step : slowSteps) {
        if (!randomLocations.empty()) Show(randomLocations[next++ % randomLocations.size()]);
        co_await Seconds(step);
    }
    Show(finalLocationResult);
    config.onMatchmakingSelectLocationAnimationEnded();
}

// By the location's place in the list, which is expected in the order of `Locations`.
void MatchmakingLocationSelector::Show(int index) {
    const auto& locations = config.locationsList.locations;
    const std::string name(index < static_cast<int>(std::size(locationNames)) ? locationNames[index]
                                                                              : locationNames[0]);
    config.showLocation(config.frame, name);
    const auto entry = std::ranges::find(locations, name, &LocationStatus::location);
    config.lock.SetActive(entry != locations.end() && !entry->unlocked);
}

}  // namespace brinvale
