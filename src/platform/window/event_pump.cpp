/*
 * Drains SDL's event queue and turns each event into calls on the engine's input or its pause
 * state. PumpEvents sorts the events by type and leaves keys, buttons and window changes to
 * helpers. Mouse positions go through Window::ToScreen first, so the input sees logical screen
 * coordinates with y upward.
 */
#include "platform/window/event_pump.h"

#include <SDL.h>

#include "engine/core/engine.h"
#include "platform/window/window.h"

namespace brinvale {
namespace {

constexpr std::pair<SDL_Keycode, Key> keys[] = {
    {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter}, {SDLK_ESCAPE, Key::Escape},
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},      {SDLK_END, Key::End},
};

void OnKey(const SDL_Keysym& pressed, Input& input) {
    if (pressed.sym == SDLK_v && (pressed.mod & KMOD_CTRL)) {
        // SDL allocates the clipboard text, so it must go back through SDL_free and not delete.
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        if (text) input.Type(text.get());
    }
    for (const auto& [code, key] : keys) {
        if (code == pressed.sym) input.PressKey(key);
    }
}

/// A held Escape goes back once, as a back gesture does; held editing keys repeat.
bool Repeats(const SDL_KeyboardEvent& event) {
    // True just for Escape: a held Backspace or arrow also has `repeat` set, but must reach OnKey
    // again.
    return event.repeat && event.keysym.sym == SDLK_ESCAPE;
}

void OnButton(const SDL_MouseButtonEvent& button, const Window& window, Input& input) {
    if (button.button != SDL_BUTTON_LEFT) return;
    const Vector2 position = window.ToScreen({button.x, button.y});
    // A release counts wherever it happens, even over the bars, or a press begun on the picture
    // would stay down.
    if (button.type == SDL_MOUSEBUTTONUP) {
        input.Release(position);
    } else if (Rect{Vector2(0), window.ScreenSize()}.Contains(position)) {
        // Things that wait off screen must not be touched through the letterbox's bars.
        input.Press(position);
    }
}

void OnWindow(const SDL_WindowEvent& change, Engine& engine) {
    switch (change.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: return engine.input.Cancel();
        // The touch is dropped before the pause, so no press is left held while the window is
        // hidden.
        case SDL_WINDOWEVENT_MINIMIZED: engine.input.Cancel(); return engine.SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return engine.SetPaused(false);
        default: return;
    }
}

}  // namespace

bool PumpEvents(const Window& window, Engine& engine) {
    Input& input = engine.input;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            // Returns at once and leaves later events in the queue.
            case SDL_QUIT: return false;
            case SDL_WINDOWEVENT: OnWindow(event.window, engine); break;
            case SDL_KEYDOWN:
                if (!Repeats(event.key)) OnKey(event.key.keysym, input);
                break;
            case SDL_TEXTINPUT: input.Type(event.text.text); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: OnButton(event.button, window, input); break;
            case SDL_MOUSEMOTION:
                // Motion counts as a touch being dragged, so it is passed on only while the left
                // button is down.
                if (event.motion.state & SDL_BUTTON_LMASK)
                    input.Move(window.ToScreen({event.motion.x, event.motion.y}));
                break;
            case SDL_MOUSEWHEEL:
                input.Scroll(window.ToScreen({event.wheel.mouseX, event.wheel.mouseY}),
                             {event.wheel.preciseX, event.wheel.preciseY});
                break;
            default: break;
        }
    }
    return true;
}

}  // namespace brinvale
