#pragma once

#include "engine/core/component.h"
#include "foundations/data/variable.h"
#include "foundations/screens/screenable.h"

#include <functional>
#include <vector>

namespace brinvale {

/// Switches between the full-screen screens of a scene.
class ScreensManager : public Component {
public:
    struct Config {
        std::vector<IScreenable*> screens;
        BoolVariable& someScreenIsOpened;
        /// What a screen's menu button does before asking for it: the shop opens on its baits tab.
        std::function<void(ScreenKey)> beforeOpeningFromButton;
        /// Writes a line to the crash reporter.
        std::function<void(const std::string&)> breadcrumb;
    };
    explicit ScreensManager(Config config) : config(std::move(config)) {}

    /// The one way a scene registers a screen: `switcher.Add(Build…(screens, …))`.
    template <class Screen>
    Screen& Add(Screen& screen) {
        config.screens.push_back(&static_cast<IScreenable&>(screen));
        return screen;
    }
    /// The screen of this scene with that key, or null.
    IScreenable* Find(ScreenKey screen) const;

    /// Opens the screen at once when none is open, does nothing when it is the open one, and
    /// otherwise closes the open one and opens this one a moment later.
    void Open(ScreenKey screen);
    void OpenFromButton(ScreenKey screen);

    void CloseAnyScreenOpen();
    void CheckIfSomeScreenIsOpened();
    void OpenRequestingScreen();

private:
    IScreenable* FirstOpen() const;

    Config config;
    ScreenKey screenThatWantsToOpen;
};

}  // namespace brinvale
