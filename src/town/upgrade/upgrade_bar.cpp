/*
 * Shows one running upgrade as a countdown bar. CheckAtBeginning takes the building in progress,
 * publishes it in buildingUpgrading and starts the bar. Tick then writes each second down into the
 * shared building records, while OnUpdate moves the fill of short upgrades between ticks.
 * StopDecreasing is the common way out, whether the time is up, the upgrade was cancelled, the
 * focus was lost or no building is in progress.
 */
#include "town/upgrade/upgrade_bar.h"

#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "foundations/kit/indicators.h"
#include "model/town/buildings.h"
#include "town/buildings/track_3d_pos.h"

namespace brinvale {

UpgradeBar::UpgradeBar(Config config) : config(config), timeFormater(config.currentLanguage) {}

void UpgradeBar::CheckAtBeginning() {
    const Buildings::Building* building = config.buildings.GetBuildingInProgress();
    if (!building) {
        StopDecreasing();
        return;
    }
    config.buildingUpgrading.SetValue(building->buildingEnum);
    // Where the bubble floats: over the roof, clear of the scaffold.
    if (const auto& anchor = building->properties.notificationTransform)
        config.bar3DPosTracker.SetTargetTransform(*anchor);
    // At least 1, since it divides below. With 100 seconds in total and 40 left, each tick is
    // worth 0.01, the bar opens at 0.6 and fills smoothly.
    const int total = std::max(1, building->next_level.upgrade_time);
    const int left = building->upgrade_time_left;
    fillBarDelta = 1.0f / static_cast<float>(total);
    smooth = total <= smoothLimit;
    remainingTime = static_cast<float>(left);
    initialProgress = fillBarDelta * static_cast<float>(total - left);
    initialTime = Now();
    config.fillBar.SetProgress(initialProgress);
    config.progressText.SetText(timeFormater.DinamicFormatFromSeconds(left));
    // A fade-out still running would end by switching off the bar that is being shown again here.
    fading.Stop();
    config.progressBarGO.SetActive(true);
    fading = StartRoutine(Fade(true));
    inProgress = mustTick = true;
    config.currentlyUpgrading.SetValue(true);
}

void UpgradeBar::OnUpdate() {
    if (!smooth || !inProgress) return;
    // With 40 seconds left at the start and 10 gone, t is 0.25, so a fill that began at 0.6 stands
    // at 0.7.
    const float t = remainingTime > 0 ? (Now() - initialTime) / remainingTime : 1;
    const float fill = Lerp(initialProgress, 1.0f, t);
    config.fillBar.SetProgress(fill);
    if (fill >= 1) smooth = false;
}

void UpgradeBar::Tick() {
    if (!mustTick) return;
    const BuildingsEnum building = config.buildingUpgrading.Value;
    const int left = config.buildings.GetUpgradeTimeLeftOf(building);
    // The tick that takes 1 down to 0 still returns here; the next one finds 0, stops and raises
    // the event. A negative time stops the bar without the event.
    if (left > 0) {
        config.buildings.SetUpgradeTimeLeftOf(building, left - 1);
        if (!smooth) config.fillBar.SetProgress(config.fillBar.Progress() + fillBarDelta);
        config.progressText.SetText(timeFormater.DinamicFormatFromSeconds(left - 1));
        return;
    }
    StopDecreasing();
    if (left == 0) config.onBuildingJustFinishedUpgrading.Raise();
}

void UpgradeBar::StopUpgradeBarWhenLoseFoucs() {
    if (inProgress) StopDecreasing();
}

void UpgradeBar::StopIfItsBuilding(BuildingsEnum building) {
    if (inProgress && building == config.buildingUpgrading.Value) StopDecreasing();
}

void UpgradeBar::StopDecreasing() {
    const bool wasShown = config.progressBarGO.IsActive();
    inProgress = mustTick = false;
    config.currentlyUpgrading.SetValue(false);
    if (!wasShown) return;
    fading.Stop();
    fading = StartRoutine(Fade(false));
}

Routine UpgradeBar::Fade(bool in) {
    const float start = Now();
    while (Now() - start < fadeTime) {
        const float t = (Now() - start) / fadeTime;
        config.fade.SetAlpha(in ? t : 1 - t);
        co_await NextFrame();
    }
    config.fade.SetAlpha(in ? 1 : 0);
    if (!in) config.progressBarGO.SetActive(false);
}

}  // namespace brinvale
