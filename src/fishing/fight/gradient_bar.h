#pragma once

#include <vector>

#include "engine/ui/graphic.h"
#include "fishing/fight/tension_rules.h"

namespace brinvale {

class RectTransform;

/// A strip whose colour runs through a gradient from left to right.
class TensionBar : public Graphic {
public:
    struct Stop {
        /// A share of the width.
        float position;
        Color color;
    };

    TensionBar() : Graphic(colors::white, false) {}

    void SetGradient(std::vector<Stop> stops) { grd = std::move(stops); }
    void Paint(Painter& painter) override;

private:
    std::vector<Stop> grd;
};

/// Paints the gauge's zones for the hooked fish, and frames the green one.
class GradientBar : public Component {
public:
    struct Config {
        IntReference starsReference;
        RectTransform& frame;
        TensionBar& strip;
    };
    explicit GradientBar(Config config) : config(config) {}

    void DrawGradient(int stars);

private:
    void OnCreate() override { DrawGradient(config.starsReference); }
    void OnUpdate() override;

    Config config;
    int previousStarsValue = 0;
};

/// Gives its object's graphic the colour of the pointer's zone.
class ShowCurrentSection : public Component {
public:
    explicit ShowCurrentSection(TensionBarSectionReference currentSection);

private:
    void OnUpdate() override;

    TensionBarSectionReference currentSection;
    Graphic& myImage;
};

}  // namespace brinvale
