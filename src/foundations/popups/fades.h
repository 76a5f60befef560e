#pragma once

#include "engine/core/component.h"

#include <vector>

namespace brinvale {

class CanvasGroup;
class GameEvent;

/// Fades a darkened background of a screen's own, in a third of a second.
class DarkenBackgroundAlphaLerper : public Component {
public:
    explicit DarkenBackgroundAlphaLerper(CanvasGroup& darkenedCanvasGroup)
        : darkenedCanvasGroup(darkenedCanvasGroup) {}

    void FadeIn() { StartRoutine(Fade(true)); }
    void FadeOut() { StartRoutine(Fade(false)); }

private:
    Routine Fade(bool shown);

    CanvasGroup& darkenedCanvasGroup;
};

/// Fades several groups together. It fades in at its start; fading out deactivates them and itself.
class UIElementFade : public Component {
public:
    struct Config {
        std::vector<CanvasGroup*> canvasGroups;
        float fadingTotalTime = 0.25f;
        const GameEvent* finishedLerpingEvent = nullptr;
    };
    explicit UIElementFade(Config config) : config(std::move(config)) {}

    void FadeIn();
    void FadeOut() { Begin(true); }

private:
    void OnStart() override { FadeIn(); }
    void OnUpdate() override;
    void Begin(bool out);
    void SetOthersActive(bool value);

    Config config;
    float currentTime = 0;
    bool fading = false;
    bool mustDisableGO = false;
};

}  // namespace brinvale
