/*
 * Spins a strip of location frames like a slot machine and stops it on the duel's location.
 * `StartAnimating` picks the decoys and lays out the frames, a routine times the delay, the fast
 * part and the slow part, and `OnUpdate` moves the frames and ends the run. The two share flags:
 * the routine allows the final location to appear, and the update puts it on the next frame that
 * comes in at the top. `DisplayLocation` shows a location at once, without the spin.
 */
#include "duels/matchmaking/location_roulette.h"

#include "engine/core/scene_object.h"
#include "engine/maths/random.h"
#include "engine/ui/image.h"
#include "model/worldmap/locations.h"

namespace brinvale {
namespace {

constexpr float startDelay = 0.5f;
constexpr float fastSeconds = 1.5f;
// Speeds are in units of which `frameUnits` make one frame height per second, so the spin looks
// the same at any size.
constexpr float fastSpeed = 6.5f;
constexpr float slowSpeed = 4;
/// Frames overlap by a tenth.
constexpr float pitch = 0.9f;

}  // namespace

// Draws the locations that pass by before the final one. With 5 locations, a final one of 3 and
// draws of 0, 3, 2, 2, 4, the first decoy is 2, since 0 is the starting `previous` and 3 is the
// final one; the second is 4, since 2 would repeat.
std::vector<int> MatchmakingLocationSelector::PickDecoys(int locationCount, int finalLocation,
                                                         const std::function<int(int)>& draw) {
    std::vector<int> decoys;
    if (locationCount <= 0) return decoys;
    // With fewer than three, a decoy cannot differ from both; the rule then gives way.
    const bool strict = locationCount >= 3;
    int previous = 0;
    for (int i = 0; i < decoyCount; ++i) {
        int pick = draw(locationCount);
        // The limit keeps an unlucky or constant `draw` from looping for ever; after 1000 tries
        // the last pick is taken even if it breaks the rule.
        for (int tries = 0; strict && (pick == previous || pick == finalLocation) && tries < 1000;
             ++tries) {
            pick = draw(locationCount);
        }
        decoys.push_back(pick);
        previous = pick;
    }
    return decoys;
}

float MatchmakingLocationSelector::Y(const MatchmakingLocationItem& item) const {
    return item.object.Frame().AnchoredPosition().y;
}

void MatchmakingLocationSelector::SetY(MatchmakingLocationItem& item, float y) {
    RectTransform& rect = item.object.Frame();
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
}

void MatchmakingLocationSelector::StartAnimating(const std::string& selectedLocation) {
    // A routine left from an earlier spin would wake later and change the speed and flags of this
    // one.
    timed.Stop();
    animating = false;
    const float height = config.frameHeight;
    locationFrameUpperPointPosition = 0;
    // Out of the window below, with the other two frames still covering it.
    locationFrameLowerPointPosition = -height;
    finalLocationResult =
        static_cast<int>(PlayerLocationEnumScriptable::GetLocationEnum(selectedLocation));
    // Frames are named from `locationNames`, so listed locations beyond its length are not drawn.
    // An empty list falls back to all known names.
    const int known = static_cast<int>(std::size(locationNames));
    const int listed = static_cast<int>(config.locationsList.locations.size());
    const int count = listed > 0 ? std::min(listed, known) : known;
    randomLocations =
        PickDecoys(count, finalLocationResult, [this](int n) { return Random().Range(0, n); });
    currentRandomArrayIndex = 0;
    // With a height of 1000 the frames start at 0, -900 and -1800. The third is already below the
    // lower point, so the first update moves it to the top, ready to come in. Each frame takes the
    // decoy of its own index, so there must be at least as many decoys as frames.
    for (int i = 0; i < frameCount; ++i) {
        MatchmakingLocationItem& item = config.initialLocations[static_cast<std::size_t>(i)];
        SetY(item, -pitch * height * static_cast<float>(i));
        if (!randomLocations.empty()) SetFrame(item, randomLocations[static_cast<std::size_t>(i)]);
    }
    topFrame = 0;
    timed = StartRoutine(Timed());
}

Routine MatchmakingLocationSelector::Timed() {
    co_await Seconds(startDelay);
    for (MatchmakingLocationItem& item : config.initialLocations) item.object.SetActive(true);
    // Still true from an earlier spin, it would let the first updates stop the strip on a decoy.
    selectedLocationHasBeenSet = false;
    animationSpeed = fastSpeed;
    animating = true;
    showSelectedLocation = false;
    co_await Seconds(fastSeconds);
    animationSpeed = slowSpeed;
    // Does not stop the spin; from here on, the next frame to come in at the top carries the final
    // location.
    showSelectedLocation = true;
}

void MatchmakingLocationSelector::OnUpdate() {
    if (!animating) return;
    // Counts each call as one fixed time step, whatever time has really passed.
    const float step = animationSpeed * fixedTimeStep * config.frameHeight / frameUnits;
    for (int i = 0; i < frameCount; ++i) {
        MatchmakingLocationItem& item = config.initialLocations[static_cast<std::size_t>(i)];
        if (!item.object.IsActive()) continue;
        SetY(item, Y(item) - step);
        // Read anew for each frame, because a frame handled earlier in this loop may have become
        // the top one.
        MatchmakingLocationItem& top = config.initialLocations[static_cast<std::size_t>(topFrame)];
        // The top frame now carries the final location. No frame is sent round again, and all
        // slide on until it reaches the upper point; it is then set exactly there, since a step
        // may have taken it past.
        if (selectedLocationHasBeenSet) {
            if (Y(top) > locationFrameUpperPointPosition) continue;
            animating = false;
            SetY(top, locationFrameUpperPointPosition);
            for (int j = 0; j < frameCount; ++j)
                if (j != topFrame)
                    config.initialLocations[static_cast<std::size_t>(j)].object.SetActive(false);
            config.onMatchmakingSelectLocationAnimationEnded();
            return;
        }
        // A frame that has left the window goes one pitch above the top one. With a height of 1000
        // and frames at 800, -100 and -1000, the last goes to 1700.
        if (Y(item) > locationFrameLowerPointPosition) continue;
        // In again at the top.
        SetY(item, Y(top) + pitch * config.frameHeight);
        if (!randomLocations.empty()) {
            currentRandomArrayIndex = (currentRandomArrayIndex + 1) % decoyCount;
        }
        if (showSelectedLocation || randomLocations.empty()) {
            selectedLocationHasBeenSet = true;
            SetFrame(item, finalLocationResult);
        } else {
            SetFrame(item, randomLocations[static_cast<std::size_t>(currentRandomArrayIndex)]);
        }
        topFrame = i;
    }
}

// Ends a running spin without calling `onMatchmakingSelectLocationAnimationEnded`. Without the
// stop, the routine would show all the frames again and set them moving.
void MatchmakingLocationSelector::DisplayLocation(const std::string& selectedLocation) {
    timed.Stop();
    animating = false;
    finalLocationResult =
        static_cast<int>(PlayerLocationEnumScriptable::GetLocationEnum(selectedLocation));
    for (int i = 0; i < frameCount; ++i) {
        MatchmakingLocationItem& item = config.initialLocations[static_cast<std::size_t>(i)];
        item.object.SetActive(i == 0);
    }
    MatchmakingLocationItem& first = config.initialLocations[0];
    SetY(first, 0);
    SetFrame(first, finalLocationResult);
    topFrame = 0;
}

// By the location's place in the list, which is expected in the order of `Locations`.
void MatchmakingLocationSelector::SetFrame(MatchmakingLocationItem& item, int index) {
    const auto& locations = config.locationsList.locations;
    const std::string name(index >= 0 && index < static_cast<int>(std::size(locationNames))
                               ? locationNames[index]
                               : locationNames[0]);
    config.showLocation(item.locationImage, name);
    // Looked up by name, so a location that is not in the list shows no lock.
    const auto entry = std::ranges::find(locations, name, &LocationStatus::location);
    item.lockedElements.SetActive(entry != locations.end() && !entry->unlocked);
}

}  // namespace brinvale
