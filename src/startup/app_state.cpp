/*
 * Ties scene objects to the application's life: one object outlives scene changes, pauses become
 * events, objects foreign to the play status are hidden, and town data is requested from the
 * server.
 */
#include "startup/app_state.h"

#include "engine/core/engine.h"
#include "server/operations/meta.h"
#include "server/operations/town.h"
#include "server/operations/worldmap.h"
#include "services/analytics_manager.h"

namespace brinvale {

void KeptUntilRestart::OnCreate() {
    // Must run before this object is kept: in the other order, the search by name could find the
    // object itself and destroy it.
    if (SceneObject* earlier = GetEngine().scenes.PersistentRoot().FindChild(Object().name))
        earlier->Destroy();
    Object().KeepAcrossScenes();
}

void FocusChecker::OnPause(bool paused) {
    // Stores the new state and yields the old one, so a resume that no pause came before raises
    // nothing.
    const bool wasAway = std::exchange(waitingToRefocus, paused);
    if (paused) return config.onApplicationHasLoseFocus.Raise();
    if (!wasAway) return;
    config.onApplicationHasRegainFocus.Raise();
    AnalyticsManager::InitializeSocialEvents();
}

void StateCheckerManager::CheckState() const {
    const FishingGameStatus status = config.fishingGameStatusVariable.Value;
    // Matchmaking hides nothing. The other states only ever hide, so a later change of status does
    // not bring objects back.
    if (status == FishingGameStatus::Matchmaking) return;
    for (const auto& object : status == FishingGameStatus::Duel
                                  ? config.disableInDuelModeObjects
                                  : config.disableInNormalModeObjects) {
        if (object) object->SetActive(false);
    }
}

void BrinvaleManager::OnStart() {
    config.town.UserBuildings();
    config.worldmap.FishLabList();
    config.meta.OrderBoard();
}

void BrinvaleManager::AppHasRegainFocus() const {
    config.town.UserBuildings();
}

}  // namespace brinvale
