/*
 * Opens a prompt through its event when none is open and play is normal, and otherwise marks it in
 * the preferences; the start takes up one marked prompt, the first in list order.
 */
#include "economy/tutorials/minitutorials_manager.h"

#include "engine/device/preferences.h"

namespace brinvale {
namespace {

constexpr float boostersDelay = 0.3f;

}  // namespace

void MinitutorialsManager::OnStart() {
    const auto pending = std::ranges::find_if(tutorialsList, [this](const TutorialStatus& status) {
        return Prefs().GetInt(status.pendingKey) == 1;
    });
    if (pending == tutorialsList.end() || TutorialIsOpen()) return;
    if (pending->type != TutorialTypes::Boosters) return OpenRequest(pending->type);
    // OpenRequest checks again after the delay, so this prompt stays pending if another has opened
    // meanwhile.
    CallAfter(boostersDelay, [this] { OpenRequest(TutorialTypes::Boosters); });
}

void MinitutorialsManager::OpenRequest(TutorialTypes type) {
    TutorialStatus& status = StatusOf(type);
    const bool mustWait = TutorialIsOpen() || gameStatus.Value() != FishingGameStatus::Normal;
    Prefs().SetInt(status.pendingKey, mustWait ? 1 : 0);
    if (mustWait) return;
    // Set before the event, so that a listener's request for another prompt has to wait.
    status.isOpened = true;
    status.open.Raise();
}

bool MinitutorialsManager::TutorialIsOpen() const {
    return std::ranges::any_of(tutorialsList, &TutorialStatus::isOpened);
}

}  // namespace brinvale
