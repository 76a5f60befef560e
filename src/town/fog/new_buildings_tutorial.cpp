#include "town/fog/new_buildings_tutorial.h"

#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "foundations/language/language_dictionary_definition.h"
#include "model/town/fog_info.h"
#include "town/camera/camera_scroll_behaviour.h"
#include "town/selection/touch_input.h"

namespace brinvale {

void newBuildingsMinitutorialManager::LaunchTutorial() {
    waitingForCurrency = true;
    mustDisableAfterClose = false;
    config.mascotPanel.SetActive(true);
    config.mascotCanvasGroup.SetAlpha(0);
    const int layer = config.fogInfo.fog_layer;
    const auto& language = config.language;
    if (layer == 2) {
        config.touchInput.LockSelectionOnThisBuilding(BuildingsEnum::sawmill);
        config.description.SetText(
            language.GetTranslation(DictionaryKeys::sawmill_minitutorial_description));
    } else if (layer == 1) {
        config.touchInput.LockSelectionOnThisBuilding(BuildingsEnum::fish_lab);
        config.description.SetText(language.Format(DictionaryKeys::fishlab_minitutorial_description,
                                                   config.playerUsername));
    }
    Fade(1);
}

void newBuildingsMinitutorialManager::Close() {
    if (!waitingForCurrency) return;
    mustDisableAfterClose = true;
    waitingForCurrency = false;
    Fade(0);
    config.cameraScrollBehaviour.UnlockScroll();
}

void newBuildingsMinitutorialManager::Fade(float to) {
    startingAlpha = config.mascotCanvasGroup.Alpha();
    targetAlpha = to;
    currentTime = Now();
    lerpingAlpha = true;
}

void newBuildingsMinitutorialManager::OnUpdate() {
    if (!lerpingAlpha) return;
    const float t = (Now() - currentTime) * lerpingSpeed;
    config.mascotCanvasGroup.SetAlpha(Lerp(startingAlpha, targetAlpha, Clamp01(t)));
    if (t < 1) return;
    lerpingAlpha = false;
    if (!std::exchange(mustDisableAfterClose, false)) return;
    config.mascotPanel.SetActive(false);
    config.touchInput.UnlockSelection();
    config.cameraScrollBehaviour.UnlockScroll();
}

}  // namespace brinvale
