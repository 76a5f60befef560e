#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace brinvale {

class Image;
class SceneObject;
struct LocationsListScriptable;

/// One frame of the roulette's column.
struct MatchmakingLocationItem {
    SceneObject& object;
    Image& locationImage;
    SceneObject& lockedElements;
};

/// The slot-machine of location pictures: a column of frames scrolls down behind a window, each
/// showing a decoy as it comes in again at the top, until it slows and stops on the duel's
/// location.
class MatchmakingLocationSelector : public Component {
public:
    static constexpr int decoyCount = 15;
    static constexpr int frameCount = 3;
    /// A frame's height in the units of `animationSpeed`.
    static constexpr float frameUnits = 2.5f;
    /// The scroll moves by the speed times this fixed step each frame, whatever the frame's time.
    static constexpr float fixedTimeStep = 0.02f;

    struct Config {
        const LocationsListScriptable& locationsList;
        /// The picture of a location by name.
        std::function<void(Image&, const std::string&)> showLocation;
        /// The first starts at the top place, which is the window's middle.
        std::array<MatchmakingLocationItem, frameCount> initialLocations;
        /// A frame's height on the screen.
        float frameHeight;
        std::function<void()> onMatchmakingSelectLocationAnimationEnded;
    };
    explicit MatchmakingLocationSelector(Config config) : config(std::move(config)) {}

    void StartAnimating(const std::string& selectedLocation);
    /// At once, without the event.
    void DisplayLocation(const std::string& selectedLocation);
    bool Animating() const { return animating; }

    /// No two neighbours equal, and never the duel's location while another is there to show.
    static std::vector<int> PickDecoys(int locationCount, int finalLocation,
                                       const std::function<int(int)>& draw);

private:
    void OnUpdate() override;
    Routine Timed();
    void SetFrame(MatchmakingLocationItem& item, int index);
    float Y(const MatchmakingLocationItem& item) const;
    void SetY(MatchmakingLocationItem& item, float y);

    Config config;
    bool animating = false;
    bool showSelectedLocation = false;
    bool selectedLocationHasBeenSet = false;
    float animationSpeed = 0;
    float locationFrameLowerPointPosition = 0;
    float locationFrameUpperPointPosition = 0;
    int finalLocationResult = 0;
    std::vector<int> randomLocations;
    int currentRandomArrayIndex = 0;
    int topFrame = 0;
    RoutineHandle timed;
};

}  // namespace brinvale
