#pragma once

#include "fishing/boosters/boosters_manager.h"

namespace brinvale {

class Animator;
class Button;
class CanvasGroup;
class LanguageDictionaryDefinition;

enum class BoostersTutorialStep { weight, bite, speed, proceed, NotActive };

/// Has the player switch on the three boosters in turn, and then start. It runs once on a device.
class BoostersMiniTutorial : public Component {
public:
    struct Config {
        BoostersManager& boostersManager;
        /// On the overlay's content.
        CanvasGroup& contentCanvasGroup;
        /// It points up until it is turned.
        SceneObject& arrowTrans;
        Animator& arrowAninm;
        /// What each step asks the player to press. The last shows only at its step.
        std::array<Button*, 4> buttons;
        Text& dialog;

        const LanguageDictionaryDefinition& language;
        StringReference username;

        const GameEvent& popUpOpen;
        const GameEvent& popUpClosed;
        const GameEvent& boostersMinitutorialWasClosed;
    };
    explicit BoostersMiniTutorial(Config config) : config(std::move(config)) {}

    void StartTutorial();
    void OnBoosterWasClicked(BoosterKind kind);
    void OnProceedBtnWasClicked();
    void Skip();
    void ToggleBtnInteraction(bool interactable);

private:
    void OnCreate() override;
    void OnAfterUpdate() override;
    Button& ButtonOf(BoostersTutorialStep step) const;
    void Enter(BoostersTutorialStep step);
    Routine Fade(bool shown);

    Config config;
    BoostersTutorialStep currentStep = BoostersTutorialStep::NotActive;
    CallId popUpOpenCall{};
};

}  // namespace brinvale
