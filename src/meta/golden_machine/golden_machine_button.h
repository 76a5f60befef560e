#pragma once

#include "foundations/ticker/ticker.h"
#include "meta/meta_needs.h"

namespace brinvale {

class Text;

/// The main interface's golden machine: ready to spin, or counting down to the next spin.
class GoldenMachine_MainUI_Button : public Ticker {
public:
    static constexpr const char* readyDatePreference = "GoldenMachineSpinReadyDate";

    struct Config {
        MetaNeeds data;
        SceneObject& readyRibbon;
        SceneObject& notReadyRibbon;
        Text& timeText;
        /// Shines while ready.
        SceneObject& readyIcon;
        SceneObject& notReadyIcon;
    };
    explicit GoldenMachine_MainUI_Button(Config config) : config(config) {}

    void SetButtonElements();
    void SetTimeLeftText();
    void Tick() override;
    void OnAppRegainFoucs();
    void OnAppLoseFocus() { mustTick = false; }

private:
    void OnStart() override { SetButtonElements(); }
    void ShowTime();

    Config config;
    bool mustTick = false;
};

}  // namespace brinvale
