/*
 * While a clip animates, its value is copied to the game clock after each update; stopping or
 * skipping puts the clock back to 1.
 */
#include "fishing/fish/time_scale_lerper.h"

#include "engine/core/engine.h"

namespace brinvale {

void TimeScaleLerper::StopAnimatingTimeScale() {
    animating = false;
    GetEngine().clock.SetTimeScale(1);
}

void TimeScaleLerper::SkipTimeLerp() {
    OnFinishedLerpingTimeScale();
    StopAnimatingTimeScale();
}

void TimeScaleLerper::OnAfterUpdate() {
    if (animating) GetEngine().clock.SetTimeScale(timeScaleValue);
}

}  // namespace brinvale
