/*
 * Keeps the Orders button unpressable from OnStart until EnableButtonAfterUserBuildingsResponse is
 * called, and copies the board's completion flag to the notice at start and after catches.
 */
#include "meta/orders/orders_button.h"

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "model/meta/meta_data.h"

namespace brinvale {

void OrderBoard_MainUIBtn::OnStart() {
    SetExclamationMark();
    config.myButton.SetInteractable(false);
}

void OrderBoard_MainUIBtn::SetExclamationMark() {
    config.notificationGO.SetActive(config.data.meta.orderBoard.order_complete);
}

void OrderBoard_MainUIBtn::EnableButtonAfterUserBuildingsResponse() {
    config.myButton.SetInteractable(true);
}

void OrderBoard_MainUIBtn::CheckIfProgressAfterCatch() {
    SetExclamationMark();
    if (!config.data.meta.orderBoard.fish_in_order || !Object().IsActiveInHierarchy()) return;
    // Each catch towards an order starts one more; a press stops the last.
    shakeRoutine = StartRoutine(Shake());
}

// The loop has no end of its own and runs until its handle is stopped. A draw of 20 means 20
// seconds before the next trigger.
Routine OrderBoard_MainUIBtn::Shake() {
    while (true) {
        config.shakeAnimator.SetTrigger("shake");
        const int seconds = pauses.Range(15, 30);
        co_await Seconds(static_cast<float>(seconds));
    }
}

void OrderBoard_MainUIBtn::ButtonPressed() {
    shakeRoutine.Stop();
    // With can_collect set, the press leads to the town instead of the board.
    if (config.data.meta.orderBoard.can_collect) {
        if (config.loadTown) config.loadTown();
        return;
    }
    config.openOrderBoard();
}

}  // namespace brinvale
