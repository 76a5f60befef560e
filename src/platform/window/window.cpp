/*
 * Opens the SDL window with its OpenGL ES 3 context and maps between window, framebuffer and
 * logical screen. Video starts SDL's video system before the window exists and ends it after the
 * window is gone. The constructor may call Open more than once, as it has to see which renderer
 * answers before it chooses multisampling. The logical size is fixed there, and Letterbox then
 * fits that shape into whatever size the window takes later.
 */
#include "platform/window/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>
#include <sched.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/window/driver_leaks.h"

namespace brinvale {
namespace {

constexpr int screenWidth = 1125;
constexpr glm::ivec2 phoneSize{540, 1170};
constexpr int gpuSamples = 4;
/// The software driver draws with a thread for every two cores that the game may use, within
/// these, unless the environment names a number. See docs/bench.md.
constexpr int fewestDrawingThreads = 2;
constexpr int mostDrawingThreads = 8;

// Counts the cores this process may run on, so a game pinned to 4 of 16 cores gets 4. If the mask
// cannot be read, SDL's count of the machine's cores is used.
int UsableCores() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof cores, &cores) != 0) return SDL_GetCPUCount();
    return CPU_COUNT(&cores);
}

glm::ivec2 DefaultSize(bool headless) {
    SDL_Rect desktop{};
    if (headless || SDL_GetDisplayUsableBounds(0, &desktop) != 0) return phoneSize;
    // With 1040 usable rows, nine tenths is 936, and the width follows as 936 * 540 / 1170 = 432.
    const int height = std::min(phoneSize.y, desktop.h * 9 / 10);
    return {height * phoneSize.x / phoneSize.y, height};
}

bool DrawsInSoftware() {
    // Needs a current context. Without one the name is null, which is read as empty and matches no
    // word.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name ? name : "";
    return std::ranges::any_of(
        std::array{"llvmpipe", "softpipe", "SwiftShader", "Software"},
        [&](const char* word) { return renderer.find(word) != renderer.npos; });
}

std::runtime_error NoDisplay(std::string_view reason) {
    return std::runtime_error(
        fmt::format("no usable display ({}); --headless runs without one", reason));
}

}  // namespace

PixelArea Letterbox(glm::ivec2 shape, glm::ivec2 surface) {
    // The tighter side sets the scale: a 1125x2250 shape in a 1000x1000 surface scales by 0.444 to
    // 500x1000, with its origin at (250, 0).
    const glm::vec2 fit = glm::vec2(surface) / glm::vec2(shape);
    const glm::ivec2 size = glm::round(glm::vec2(shape) * std::min(fit.x, fit.y));
    // A size of at least 1 keeps ToScreen from dividing by zero.
    return {(surface - size) / 2, glm::max(size, 1)};
}

Window::Video::Video(bool headless) {
    // Read once, when the driver starts with the first context.
    const int threads = std::clamp(UsableCores() / 2, fewestDrawingThreads, mostDrawingThreads);
    // The final 0 leaves a value already in the environment alone. Otherwise 12 cores give 6
    // threads, 2 cores are raised to 2 threads and 32 are held to 8.
    SDL_setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
    // The program handles SIGINT and SIGTERM itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Override priority beats the environment's own choice of driver, and the x11 hint below
    // cannot replace it.
    if (headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Asked for Wayland where there is none, its library prints an error of its own.
    if (!SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw NoDisplay(SDL_GetError());

    // With no display SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!headless && (driver == "offscreen" || driver == "dummy")) {
        // The destructor does not run for a constructor that throws, so the video system is shut
        // down here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw NoDisplay("neither X11 nor Wayland answered");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    // SDL as a whole ends only when no other subsystem is still in use.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

Window::Window(const Config& config)
    : video(config.headless),
      window(nullptr, SDL_DestroyWindow),
      context(nullptr, SDL_GL_DeleteContext) {
    const glm::ivec2 size = config.size.x > 0 ? config.size : DefaultSize(config.headless);
    // Worked out in double and rounded: 540x1170 gives 1125 * 1170 / 540 = 2437.5, so 2438.
    screenSize = {screenWidth, std::lround(double{screenWidth} * size.y / size.x)};

    // Only a context can tell what draws, and multisampling doubles a software frame.
    bool open = Open(config, size, 0);
    if (open && !config.headless && !DrawsInSoftware()) {
        // Open drops the probing context first. If four samples are refused, a plain context is
        // made again.
        open = Open(config, size, gpuSamples) || Open(config, size, 0);
    }
    if (!open) throw NoDisplay(fmt::format("OpenGL ES 3: {}", SDL_GetError()));

    SDL_GL_SetSwapInterval(config.headless ? 0 : 1);
    SDL_SetWindowMinimumSize(window.get(), std::min(size.x, 180), std::min(size.y, 320));
    // Open creates windows hidden, so those discarded on the way here are not seen.
    SDL_ShowWindow(window.get());
}

bool Window::Open(const Config& config, glm::ivec2 size, int samples) {
    // The context goes before the window it was made for. SDL reads the attributes below when it
    // creates the window and context, so they must be set before both.
    context.reset();
    window.reset();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);

    window.reset(SDL_CreateWindow(
        config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    KeepDriverForLeakCheck();
    return context != nullptr;
}

glm::ivec2 Window::DrawableSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

glm::vec2 Window::ToScreen(glm::vec2 windowPoint) const {
    glm::ivec2 size;
    // Mouse positions come in window units, which differ from DrawableSize's pixels on a
    // high-density display.
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    const PixelArea picture = Letterbox(screenSize, glm::max(size, 1));
    const glm::vec2 upward{windowPoint.x, static_cast<float>(size.y) - windowPoint.y};
    // In a 540x1170 window with a 1125x2438 screen, the point (270, 0) at the top becomes (562.5,
    // 2438). Points on the bars fall outside the screen's bounds.
    return (upward - glm::vec2(picture.origin)) / glm::vec2(picture.size) * glm::vec2(screenSize);
}

void Window::Present() {
    SDL_GL_SwapWindow(window.get());
}

}  // namespace brinvale
