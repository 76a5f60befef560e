#pragma once

#include "engine/ui/layout/layout.h"

namespace brinvale {

/// Makes the object as large as its text or layout group asks for. It grows around its pivot.
class ContentFitter : public LayoutController {
public:
    struct Config {
        bool width = false;
        bool height = false;
    };
    explicit ContentFitter(Config config) : config(config) {}

    void Arrange(int axis) override;

private:
    Config config;
};

/// Keeps the object's width over its height at a ratio.
class AspectFitter : public LayoutController {
public:
    enum class Mode { FitInParent, CoverParent, HeightFromWidth, WidthFromHeight };

    struct Config {
        float ratio = 1;
        Mode mode = Mode::FitInParent;
    };
    explicit AspectFitter(Config config) : config(config) {}

    float Ratio() const { return config.ratio; }
    void SetRatio(float value) { Change(config.ratio, value); }

    void Arrange(int axis) override;

private:
    Config config;
};

}  // namespace brinvale
