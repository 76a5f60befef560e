#include "town/fog/new_buildings_tutorial.h"

#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "foundations/data/game_event.h"
#include "foundations/language/language_dictionary_definition.h"
#include "model/town/fog_info.h"
#include "town/buildings/track_3d_pos.h"
#include "town/camera/camera_scroll_behaviour.h"
#include "town/selection/touch_input.h"

namespace brinvale {

void newBuildingsMinitutorialManager::LaunchTutorial() {
    waitingForCurrency = true;
    mustDisableAfterClose = false;
    config.onHideMainUiButtons.Raise();
    config.mascotPanel.SetActive(true);
    config.mascotCanvasGroup.SetAlpha(0);
    const int layer = config.fogInfo.fog_layer;
    SceneObject* point = layer == 2   ? config.sawmillArrowPos
                         : layer == 1 ? config.fishLabArrowPos
                                      : nullptr;
    SceneObject& arrow = config.arrowTracker.Object();
    arrow.SetActive(point != nullptr);
    if (point) config.arrowTracker.SetTargetTransform(*point);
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
    if (SceneObject& arrow = config.arrowTracker.Object(); arrow.IsActive())
        arrow.Get<CanvasGroup>().SetAlpha(config.mascotCanvasGroup.Alpha());
    if (t < 1) return;
    lerpingAlpha = false;
    if (!std::exchange(mustDisableAfterClose, false)) return;
    config.mascotPanel.SetActive(false);
    config.arrowTracker.Object().SetActive(false);
    config.onShowMainUiButtons.Raise();
    config.touchInput.UnlockSelection();
    config.cameraScrollBehaviour.UnlockScroll();
}

}  // namespace brinvale
