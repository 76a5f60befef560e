#pragma once

#include "engine/ui/graphic.h"

namespace brinvale {

/// A band of light that sweeps over the image of the same object. Add it after that image.
class ShineEffect : public Graphic {
public:
    struct Config {
        /// Of the direction of travel, clockwise from up: 90 sweeps from left to right.
        float rotation = 115;
        float duration = 0.8f;
        /// As a share of the distance swept.
        float width = 0.35f;
        float brightness = 0.65f;
        /// Above zero, it plays by itself whenever it is enabled, with this pause between sweeps.
        float repeatAfter = 0;
    };
    ShineEffect() : ShineEffect(Config{}) {}
    explicit ShineEffect(Config config);

    void SetRotation(float degrees) { config.rotation = degrees; }
    float Rotation() const { return config.rotation; }
    void SetDuration(float seconds) { config.duration = seconds; }
    float Duration() const { return config.duration; }

    /// From the start.
    void Play();
    void Stop() { playing = false; }
    bool IsPlaying() const { return playing; }

    void Paint(Painter& painter) override;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnUpdate() override;

    Config config;
    float elapsed = 0;
    bool playing = false;
};

}  // namespace brinvale
