#include "foundations/screens/screens_manager.h"

#include "engine/core/log.h"

namespace brinvale {
namespace {

// Long enough for the open screen to close.
constexpr float switchDelay = 0.3f;

}  // namespace

void ScreensManager::OpenShopFromButton() {
    config.selectBaitTab();
    OpenShop();
}

void ScreensManager::CloseAnyScreenOpen() {
    Log("Here I'm ask to close any open screen");
    IScreenable* open = FirstOpen();
    if (!open) return;
    Log("I've found a screen open");
    Log("I close it now");
    open->CloseScreen(true);
}

void ScreensManager::CheckIfSomeScreenIsOpened() {
    config.someScreenIsOpened.SetValue(FirstOpen() != nullptr);
}

void ScreensManager::OpenRequestingScreen() {
    const auto screen =
        std::ranges::find(config.screens, screenThatWantsToOpen, &IScreenable::ScreenId);
    if (screen != config.screens.end()) (*screen)->OpenScreen();
}

void ScreensManager::Request(Screens screen) {
    screenThatWantsToOpen = screen;
    IScreenable* open = FirstOpen();
    if (!open) return OpenRequestingScreen();

    config.breadcrumb(fmt::format("Screen that is open: {}", NameOf(open->ScreenId())));
    if (open->ScreenId() == screen) return;
    config.breadcrumb(fmt::format("Screen that wants to open ({}), different of already open({})",
                                  NameOf(screen), NameOf(open->ScreenId())));
    open->CloseScreen(false);
    CallAfter(switchDelay, &ScreensManager::OpenRequestingScreen);
}

IScreenable* ScreensManager::FirstOpen() const {
    const auto screen = std::ranges::find_if(config.screens, &IScreenable::IsOpened);
    return screen == config.screens.end() ? nullptr : *screen;
}

}  // namespace brinvale
