#pragma once

namespace brinvale {

class Engine;
class Window;

/// Hands the engine what has happened at the window: the mouse as the touch, the wheel, keys and
/// text, and minimising as the pause. False once the player has closed the window.
bool PumpEvents(const Window& window, Engine& engine);

}  // namespace brinvale
