#pragma once

#include "engine/core/component.h"
#include "engine/maths/curve.h"
#include "foundations/data/variable.h"

// Components that publish facts about the screen in shared variables, or lay out by them.
namespace brinvale {

class LayoutGroup;

/// Publishes how wide the screen is for its height: 1 on the reference screen, more on wider ones.
class AspectRatioScaleReference : public Component {
public:
    explicit AspectRatioScaleReference(FloatVariable& aspectScale) : aspectScale(aspectScale) {}

private:
    void OnCreate() override;

    FloatVariable& aspectScale;
};

/// Pads a layout by the shape of the screen. The curves run from 0, the reference screen, to 1.
class SetPaddingWithAspectVariation : public Component {
public:
    struct Config {
        Curve gridbottomSpacingCurve;
        Curve topSpacingCurve;
        FloatReference aspectRatioScalereference;
        LayoutGroup& verticalLayout;
        bool setTopPading = false;
        bool setBottomPading = false;
    };
    explicit SetPaddingWithAspectVariation(Config config) : config(std::move(config)) {}

    void SetSpace();

private:
    void OnStart() override { SetSpace(); }

    Config config;
};

/// Publishes how many screen pixels its bottom edge lies below the top of the screen.
class RectTransformScriptablePositionsReference : public Component {
public:
    explicit RectTransformScriptablePositionsReference(FloatVariable& bottomPosition)
        : bottomPosition(bottomPosition) {}

private:
    void OnStart() override { StartRoutine(PublishOnceLaidOut()); }
    Routine PublishOnceLaidOut();

    FloatVariable& bottomPosition;
};

/// Publishes whether the last touch began on its canvas, so that the world can ignore it.
class IsRaycastOverUI : public Component {
public:
    /// Elements on this layer take touches without keeping them from the world.
    static constexpr int ignoreRaycastLayer = 2;

    explicit IsRaycastOverUI(BoolVariable& isOverUI) : isOverUI(isOverUI) {}

private:
    void OnUpdate() override;

    BoolVariable& isOverUI;
};

}  // namespace brinvale
