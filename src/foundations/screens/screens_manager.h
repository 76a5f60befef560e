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
        /// Makes the shop open on its baits tab.
        std::function<void()> selectBaitTab;
        /// Writes a line to the crash reporter.
        std::function<void(const std::string&)> breadcrumb;
    };
    explicit ScreensManager(Config config) : config(std::move(config)) {}

    void Add(IScreenable& screen) { config.screens.push_back(&screen); }

    void OpenRankings() { Request(Screens::Rankings); }
    void OpenWorldMap() { Request(Screens::Worldmap); }
    void OpenShop() { Request(Screens::Shop); }
    void OpenShopFromButton();
    void OpenAvailableFish() { Request(Screens::AvailableFish); }
    void OpenSettings() { Request(Screens::Settings); }
    void OpenGoldStore() { Request(Screens::Goldstore); }
    void OpenDailyCompetition() { Request(Screens::DailyCompetition); }
    void OpenFishRankings() { Request(Screens::FishRankings); }
    void OpenOrderBoard() { Request(Screens::OrderBoard); }

    void CloseAnyScreenOpen();
    void CheckIfSomeScreenIsOpened();
    void OpenRequestingScreen();

private:
    void Request(Screens screen);
    IScreenable* FirstOpen() const;

    Config config;
    Screens screenThatWantsToOpen = Screens::Rankings;
};

}  // namespace brinvale
