/*
 * Shows a progress value as the image's fill and the end piece's place.
 */
#include "foundations/display/loading_bar.h"

#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace brinvale {

void LoadingBar::SetProgress(float value) {
    progress = value;
    if (!config.fillBar) config.fillBar = &Object().Get<Image>();

    // Progress() still returns the value unclamped. With ends at x 10 and 110, 0.25 puts the piece
    // at 35.
    const float fraction = Clamp01(progress);
    config.fillBar->SetFillAmount(fraction);
    const float x =
        Lerp(config.startPos.LocalPosition().x, config.endPos.LocalPosition().x, fraction);
    config.roundedCorners.SetLocalPosition({x, 0, 0});
}

}  // namespace brinvale
