#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace brinvale {

class Image;
class SceneObject;
struct LocationsListScriptable;

/// The slot-machine of location pictures that stops on the duel's location.
class MatchmakingLocationSelector : public Component {
public:
    static constexpr int decoyCount = 15;

    struct Config {
        const LocationsListScriptable& locationsList;
        /// The picture of a location by name.
        std::function<void(Image&, const std::string&)> showLocation;
        Image& frame;
        SceneObject& lock;
        std::function<void()> onMatchmakingSelectLocationAnimationEnded;
    };
    explicit MatchmakingLocationSelector(Config config) : config(std::move(config)) {}

    void StartAnimating(const std::string& selectedLocation);
    /// At once, without the event.
    void DisplayLocation(const std::string& selectedLocation);

    /// No two neighbours equal, and never the duel's location while another is there to show.
    static std::vector<int> PickDecoys(int locationCount, int finalLocation,
                                       const std::function<int(int)>& draw);

private:
    Routine Spin();
    void Show(int index);

    Config config;
    int finalLocationResult = 0;
    std::vector<int> randomLocations;
    RoutineHandle spinning;
};

}  // namespace brinvale
