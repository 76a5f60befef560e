#pragma once

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "worldmap/worldmap_needs.h"

namespace brinvale {

class Animator;
class Text;
namespace ui {
class BarFill;
}

/// Swells the researched fish a little past its new size, for a moment.
class FishResearchedGrowEffect : public Component {
public:
    static constexpr float duration = 1.5f;

    void SetParameters(float initial, float final, SceneObject& transform);
    void StartAnimation();
    bool Growing() const { return growing; }

private:
    void OnUpdate() override;

    float initialScale = 1;
    float finalScale = 1;
    float biggerScale = 1;
    float currentScale = 1;
    float timer = 0;
    bool growing = false;
    Handle<SceneObject> fishTransform;
};

/// Counts the researched fish's best stars and weight up from the old level's to the new one's.
class FishResearchScreenAnimations : public Component {
public:
    static constexpr unsigned starsPerFish = 100;

    struct Config {
        WorldMapNeeds data;
        Text& weightText;
        Text& starsText;
        ui::BarFill& starsFill;
        /// Plays "show_g_b" once the count has ended.
        Animator& animator;
        float animationTime = 1.5f;
    };
    explicit FishResearchScreenAnimations(Config config) : config(config) {}

    void StartStarsAndWeightAnimation();
    void ProceedButtonPressed();

    Signal<> onFishReserchedAnimationEnded;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void ShowStars(int stars);
    void ShowWeight(float kilograms);

    Config config;
    double startTime = 0;
    bool animating = false;
    CallId hiding{};
};

/// The screen that follows a research: the fish's name and new level over its shine.
class FishResearchedScreen : public Component {
public:
    struct Config {
        WorldMapNeeds data;
        SceneObject& screen;
        Text& fishNameText;
        Text& levelText;
        /// Plays "show", which starts the count and the growing.
        Animator& animator;
    };
    explicit FishResearchedScreen(Config config) : config(config) {}

    void StartAnimation();
    void ProceedButtonPressed() { onProceedButtonPressedFishResearched.Invoke(); }

    Signal<> onProceedButtonPressedFishResearched;

private:
    Config config;
};

}  // namespace brinvale
