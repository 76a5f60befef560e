#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>

struct SDL_Window;

namespace brinvale {

/// A rectangle of a framebuffer, in its pixels, from its bottom-left corner.
struct PixelArea {
    glm::ivec2 origin{0};
    glm::ivec2 size{0};
};

/// The largest area of the given shape that fits centred into a surface.
PixelArea Letterbox(glm::ivec2 shape, glm::ivec2 surface);

/// The game's window with its OpenGL ES 3 context. Whatever holds GL objects must die before it.
class Window {
public:
    struct Config {
        std::string title = "Brinvale";
        /// Zero picks a portrait size that fits the desktop.
        glm::ivec2 size{0};
        /// Draws offscreen and needs no display.
        bool headless = false;
    };

    /// Throws std::runtime_error with a line fit for the player when there is no usable display.
    explicit Window(const Config& config);

    /// The logical screen the game is laid out on: 1125 wide, shaped as the window was at start.
    glm::ivec2 ScreenSize() const { return screenSize; }
    glm::ivec2 DrawableSize() const;
    /// Where the logical screen is shown.
    PixelArea PictureArea() const { return Letterbox(screenSize, DrawableSize()); }
    /// From a mouse position (y down) to the logical screen (y up).
    glm::vec2 ToScreen(glm::vec2 windowPoint) const;

    void Present();
    SDL_Window* Native() const { return window.get(); }

private:
    struct Video {
        explicit Video(bool headless);
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    bool Open(const Config& config, glm::ivec2 size, int samples);

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    glm::ivec2 screenSize{0};
};

}  // namespace brinvale
