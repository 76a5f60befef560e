/*
 * Finds the open screen by asking the registered ones in order, and stores the requested key so
 * that a delayed call can open it once the other has closed.
 */
#include "foundations/screens/screens_manager.h"

#include "engine/core/log.h"

namespace brinvale {
namespace {

// Long enough for the open screen to close.
constexpr float switchDelay = 0.3f;

}  // namespace

IScreenable* ScreensManager::Find(ScreenKey screen) const {
    const auto found = std::ranges::find(config.screens, screen, &IScreenable::ScreenId);
    return found == config.screens.end() ? nullptr : *found;
}

void ScreensManager::OpenFromButton(ScreenKey screen) {
    // Runs even when that screen is already open, and before another one is closed.
    if (config.beforeOpeningFromButton) config.beforeOpeningFromButton(screen);
    Open(screen);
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
    // A snapshot: the variable changes only when this is called, not when a screen opens or
    // closes.
    config.someScreenIsOpened.SetValue(FirstOpen() != nullptr);
}

void ScreensManager::OpenRequestingScreen() {
    // A key that has no screen in this scene opens nothing.
    if (IScreenable* screen = Find(screenThatWantsToOpen)) screen->OpenScreen();
}

void ScreensManager::Open(ScreenKey screen) {
    // The delayed call reads this field instead of taking a key, so it opens the screen asked for
    // last.
    screenThatWantsToOpen = screen;
    IScreenable* open = FirstOpen();
    if (!open) return OpenRequestingScreen();

    config.breadcrumb(fmt::format("Screen that is open: {}", open->ScreenId().name));
    if (open->ScreenId() == screen) return;
    config.breadcrumb(fmt::format("Screen that wants to open ({}), different of already open({})",
                                  screen.name, open->ScreenId().name));
    open->CloseScreen(false);
    CallAfter(switchDelay, &ScreensManager::OpenRequestingScreen);
}

IScreenable* ScreensManager::FirstOpen() const {
    const auto screen = std::ranges::find_if(config.screens, &IScreenable::IsOpened);
    return screen == config.screens.end() ? nullptr : *screen;
}

}  // namespace brinvale
