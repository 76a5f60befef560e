/*
 * Counts a location's release_in down inside the shared list and shows the time left in a window
 * that appears for the last week. SetNewLocationTimer picks the location when a list arrives; each
 * Tick finds it again by name, refreshes the text and takes one off. At zero the ticking stops,
 * the window shrinks away and the signal fires.
 */
#include "worldmap/map/new_location_in.h"

#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"
#include "engine/ui/text.h"
#include "foundations/text/time_span_formater.h"
#include "model/worldmap/locations.h"

namespace brinvale {
namespace {

constexpr float hidingTime = 0.4f;

}  // namespace

void NewLocationIn::SetNewLocationTimer() {
    bool reachable = true;
    for (const LocationStatus& record : config.locationsList.locations) {
        // With C unlocked, then A and B both dated and locked, A is chosen: B follows a locked
        // one.
        if (reachable && record.release_in > 0) {
            locationToBeRelease = record.location;
            StartCounter();
        }
        reachable = record.unlocked;
    }
}

void NewLocationIn::Tick() {
    if (!mustTick) return;
    auto& locations = config.locationsList.locations;
    const auto record =
        std::ranges::find(locations, locationToBeRelease, &LocationStatus::location);
    if (record == locations.end() || record->release_in <= 0) {
        mustTick = false;
        Hide();
        // Leaves the "out" clip, 0.3 s long, time to finish before the window goes inactive.
        CallAfter(hidingTime, &NewLocationIn::DelayedSetActiveFalse);
        // A location that has lost its date, or is gone, was not released.
        if (record != locations.end() && record->release_in == 0)
            onLateralCounterEndedCounting.Invoke();
        return;
    }
    // SetShown ignores an inactive window, so activation has to come before Unhide.
    if (record->release_in <= SECONDS_IN_A_WEEK && !config.window.IsActive()) {
        config.window.SetActive(true);
        Unhide();
    }
    config.remainingTimeText.SetText(
        TimeSpanFormater(config.language).DinamicFormatFromSeconds(record->release_in));
    --record->release_in;
}

void NewLocationIn::InstantHideWhenFocusLose() {
    mustTick = false;
    config.window.SetActive(false);
}

void NewLocationIn::SetShown(bool shown) {
    if (config.window.IsActive()) config.animator.SetBool("shown", shown);
}

void NewLocationIn::DelayedSetActiveFalse() {
    config.window.SetActive(false);
}

}  // namespace brinvale
