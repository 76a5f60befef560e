/*
 * Feeds made-up SDL events through PumpEvents and checks what the engine makes of them: mouse
 * input becomes a touch, window events pause or resume, and quitting is reported through the
 * return value. The window is headless.
 */
#include "platform/window/event_pump.h"

#include <SDL2/SDL.h>
#include <gmock/gmock.h>

#include "platform/window/window.h"
#include "support/stage.h"

namespace brinvale {
namespace {

struct EventPumpTest : testing::Test {
    /// False when the event closes the game.
    bool Send(SDL_Event event) {
        // The event goes through SDL's real queue, and a frame runs after the pump so that the
        // engine handles what arrived.
        SDL_PushEvent(&event);
        const bool open = PumpEvents(window, stage.engine);
        stage.RunFrame();
        return open;
    }
    void Press(Uint8 button, int x, int y) {
        Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = button, .x = x, .y = y}});
    }

    // The order of these members matters: the stage takes its size from the window, and the touch
    // refers into the stage's input.
    const Window window{{.size = {45, 90}, .headless = true}};
    Stage stage{window.ScreenSize()};
    const std::optional<Touch>& touch = stage.engine.input.FirstTouch();
};

TEST_F(EventPumpTest, TheLeftButtonInsideThePictureIsTheTouch) {
    Press(SDL_BUTTON_RIGHT, 9, 18);
    // The window is 45 wide, so x = 50 lies outside it.
    Press(SDL_BUTTON_LEFT, 50, 18);
    EXPECT_FALSE(touch);

    Press(SDL_BUTTON_LEFT, 9, 18);
    // One window unit is 25 screen units and y counts from the bottom: 9 * 25 = 225 and (90 - 18)
    // * 25 = 1800.
    EXPECT_EQ(touch.value().position, Vector2(225, 1800));
    Send({.motion = {.type = SDL_MOUSEMOTION, .state = SDL_BUTTON_LMASK, .x = 18, .y = 18}});
    EXPECT_EQ(touch.value().delta, Vector2(225, 0));
    Send({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT}});
    EXPECT_EQ(touch.value().phase, TouchPhase::Ended);
}

TEST_F(EventPumpTest, MinimisingPausesAndDropsTheTouchAndClosingQuits) {
    Press(SDL_BUTTON_LEFT, 9, 18);
    EXPECT_TRUE(Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}}));
    EXPECT_TRUE(stage.engine.IsPaused());
    EXPECT_EQ(touch.value().phase, TouchPhase::Canceled);
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
    EXPECT_FALSE(stage.engine.IsPaused());
    EXPECT_FALSE(Send({.type = SDL_QUIT}));
}

}  // namespace
}  // namespace brinvale
