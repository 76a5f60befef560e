/*
 * Runs the short tutorial that points out a newly uncovered building. LaunchTutorial shows the
 * dark, the panel and the arrow at zero alpha, limits selection to the layer's building and starts
 * a fade in. Close starts the fade out, and OnUpdate steps whichever fade is running. When a
 * closing fade ends, OnUpdate hides everything and gives back the buttons and the selection.
 */
#include "town/fog/new_buildings_tutorial.h"

#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "foundations/data/game_event.h"
#include "foundations/language/language_dictionary_definition.h"
#include "model/town/fog_info.h"
#include "town/buildings/track_3d_pos.h"
#include "town/camera/camera_scroll_behaviour.h"
#include "town/fog/tutorial_veil.h"
#include "town/selection/touch_input.h"

namespace brinvale {

void newBuildingsMinitutorialManager::LaunchTutorial() {
    // Stays true while the tutorial is open; Close does nothing without it.
    waitingForCurrency = true;
    // Cleared in case an earlier closing fade is still running, which would otherwise hide this
    // tutorial when it ended.
    mustDisableAfterClose = false;
    config.onHideMainUiButtons.Raise();
    config.stautsBarDarkBackgroundCanvasGroup.Object().SetActive(true);
    config.stautsBarDarkBackgroundCanvasGroup.SetAlpha(0);
    config.mapDarkBackgroundRenderer.Object().SetActive(true);
    config.mapDarkBackgroundRenderer.material.color.a = blackMembraneTransparent;
    config.mascotPanel.SetActive(true);
    // Must be zero before Fade is called, since Fade starts from the alpha it finds.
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
        // Only what the layer has just uncovered comes to the front: the sawmill and wood storage
        // at layer 2, the fish lab at layer 1.
        SetSortingOrders(NORMAL_SORTING_ORDER_VALUE, FRONT_SORTING_ORDER_VALUE);
        config.description.SetText(
            language.GetTranslation(DictionaryKeys::sawmill_minitutorial_description));
    } else if (layer == 1) {
        config.touchInput.LockSelectionOnThisBuilding(BuildingsEnum::fish_lab);
        SetSortingOrders(FRONT_SORTING_ORDER_VALUE, NORMAL_SORTING_ORDER_VALUE);
        config.description.SetText(language.Format(DictionaryKeys::fishlab_minitutorial_description,
                                                   config.playerUsername));
    } else {
        SetSortingOrders(NORMAL_SORTING_ORDER_VALUE, NORMAL_SORTING_ORDER_VALUE);
    }
    Fade(1);
}

void newBuildingsMinitutorialManager::SetSortingOrders(int fishLab, int sawmillAndStorage) {
    if (config.fishLabSprite) config.fishLabSprite->SetSortingOrder(fishLab);
    for (BuildingAboveVeil* building : {config.sawMill, config.woodStorage}) {
        if (building) building->SetSortingOrder(sawmillAndStorage);
    }
}

void newBuildingsMinitutorialManager::Close() {
    // Several events lead here, and a second one must not start the fade out again.
    if (!waitingForCurrency) return;
    mustDisableAfterClose = true;
    waitingForCurrency = false;
    Fade(0);
    // Scrolling comes back at once, while the selection and the main buttons wait for the fade to
    // end.
    config.cameraScrollBehaviour.UnlockScroll();
}

void newBuildingsMinitutorialManager::Fade(float to) {
    // Starting from the present values avoids a jump: closed at an alpha of 0.4, the panel fades
    // from 0.4 to 0.
    startingAlpha = config.mascotCanvasGroup.Alpha();
    targetAlpha = to;
    startingColor = config.mapDarkBackgroundRenderer.material.color.a;
    targetColor = to > 0 ? blackMembraneSolid : blackMembraneTransparent;
    currentTime = Now();
    lerpingAlpha = true;
}

void newBuildingsMinitutorialManager::OnUpdate() {
    if (!lerpingAlpha) return;
    const float t = Clamp01((Now() - currentTime) * lerpingSpeed);
    const float alpha = Lerp(startingAlpha, targetAlpha, t);
    config.mascotCanvasGroup.SetAlpha(alpha);
    // The status bar's dark goes only half as far as the panel, ending at 0.5 when the panel is at
    // 1.
    config.stautsBarDarkBackgroundCanvasGroup.SetAlpha(alpha * 0.5f);
    config.mapDarkBackgroundRenderer.material.color.a = Lerp(startingColor, targetColor, t);
    if (SceneObject& arrow = config.arrowTracker.Object(); arrow.IsActive())
        arrow.Get<CanvasGroup>().SetAlpha(alpha);
    if (t < 1) return;
    lerpingAlpha = false;
    // A finished fade in stops here and leaves everything on show; only a close goes on to the
    // clearing up.
    if (!std::exchange(mustDisableAfterClose, false)) return;
    // Kept until now so that the building does not drop behind the veil while it is still dark.
    SetSortingOrders(NORMAL_SORTING_ORDER_VALUE, NORMAL_SORTING_ORDER_VALUE);
    config.stautsBarDarkBackgroundCanvasGroup.Object().SetActive(false);
    config.mapDarkBackgroundRenderer.Object().SetActive(false);
    config.mascotPanel.SetActive(false);
    config.arrowTracker.Object().SetActive(false);
    config.onShowMainUiButtons.Raise();
    config.touchInput.UnlockSelection();
    config.cameraScrollBehaviour.UnlockScroll();
}

}  // namespace brinvale
