#pragma once

#include <functional>
#include <optional>

#include "engine/core/component.h"
#include "foundations/data/variable.h"

namespace brinvale {

class Animator;
class LanguageDictionaryDefinition;
class ParticleEffect;
class Text;
namespace ui {
class BarFill;
}

/// The fish's hit points during a fight. At none it is caught.
class FishHp : public Component {
public:
    struct Config {
        FloatVariable& fishHp;
        FloatVariable& fishHp_normalized;
        /// What the fish loses in a frame of so many seconds.
        std::function<float(float)> fishHp_variation;
        const GameEvent& onFishCatched;
        const GameEvent& onFishScaped;
    };
    explicit FishHp(Config config) : config(std::move(config)) {}

    /// What the fish has now is the most that it can regain.
    void StartBattle();
    void EndBattle() { battling = false; }
    void FishCatched();
    void FishScaped() const { config.onFishScaped.Raise(); }

private:
    void OnUpdate() override;

    Config config;
    float fullFishHp = 0;
    bool battling = false;
};

/// Shows the hit points as a number on a bar.
class Fish_Hp_Bar : public Component {
public:
    struct Config {
        FloatReference fishHp;
        FloatReference fishHp_normalized;
        Text& hpValue;
        ui::BarFill& fill;
        /// Has the triggers "fadeIn" and "fadeOut".
        Animator& anim;
        const LanguageDictionaryDefinition& currentLanguage;
    };
    explicit Fish_Hp_Bar(Config config) : config(config) {}

    void FadeIn();
    void FadeOut();

private:
    void OnUpdate() override;
    void Show();

    Config config;
    bool showingHpBar = false;
    std::optional<float> shownHp;
};

/// Lets a tired fish thrash at the surface.
class ActivateSplashesWithHp : public Component {
public:
    struct Config {
        FloatReference hpFish_normalized;
        ParticleEffect& particles;
    };
    explicit ActivateSplashesWithHp(Config config) : config(config) {}

private:
    void OnUpdate() override;

    Config config;
};

}  // namespace brinvale
