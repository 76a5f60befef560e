#pragma once

#include "engine/core/component.h"
#include "foundations/data/variable.h"

namespace brinvale {

class Image;

/// A filled image with a rounded end piece that travels along with the fill.
class LoadingBar : public Component {
public:
    struct Config {
        SceneObject& roundedCorners;
        /// Siblings of the end piece, which mark the two ends of its way.
        const SceneObject& startPos;
        const SceneObject& endPos;
        /// That of its own object when unset.
        Image* fillBar = nullptr;
    };
    explicit LoadingBar(Config config) : config(config) {}

    float Progress() const { return progress; }
    void SetProgress(float value);

private:
    Config config;
    float progress = 0;
};

/// Keeps a loading bar at a shared fraction.
class Bar : public Component {
public:
    struct Config {
        FloatReference valueReference;
        LoadingBar& fillImageLoadingBar;
    };
    explicit Bar(Config config) : config(config) {}

private:
    void OnAfterUpdate() override {
        config.fillImageLoadingBar.SetProgress(Clamp01(config.valueReference));
    }

    Config config;
};

}  // namespace brinvale
