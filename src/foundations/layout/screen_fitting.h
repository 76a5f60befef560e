#pragma once

#include "engine/core/component.h"
#include "engine/maths/maths.h"

// Components that fit an interface element to the screen, once.
namespace brinvale {

/// Anchors its rectangle to the part of the screen that nothing covers.
class SafeAreaScaller : public Component {
public:
    struct Config {
        /// What notches and system bars cover, in screen pixels. A desktop window has none.
        Insets covered;
        bool allowHorizontalMin = true;
        bool allowHorizontalMax = true;
        bool allowVerticalMin = true;
        bool allowVerticalMax = true;
    };
    SafeAreaScaller() = default;
    explicit SafeAreaScaller(Config config) : config(config) {}

private:
    void OnStart() override;

    Config config;
};

/// Gives its AspectFitter the shape of the screen below the top edge of its rectangle.
class AspectRatioSetter : public Component {
public:
    void Calculate();

private:
    void OnStart() override { Calculate(); }
};

/// Sizes a backdrop to the main camera's view at the backdrop's depth.
class FitScreenSize : public Component {
public:
    struct Config {
        /// 2 fills the view exactly.
        float bgMultiplier = 2;
    };
    explicit FitScreenSize(Config config) : config(config) {}

private:
    void OnCreate() override;

    Config config;
};

/// Covers the whole screen, wherever in the canvas it hangs.
class FitScreenWidthAndHeight : public Component {
    void OnStart() override;
};

/// Undoes the canvas's scaling, so that its own units are screen pixels.
class CanvasScaleMultiplier : public Component {
    void OnStart() override;
};

}  // namespace brinvale
