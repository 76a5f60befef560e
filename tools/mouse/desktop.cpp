/*
 * Captures the X root window as a Picture, and moves and presses the mouse through XTest.
 * Picture::At and MoveTo share PixelAt, so a colour looked up at a point and a click there meet
 * the same pixel. The screen's size is read once, when the display is opened.
 */
#include "desktop.h"

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <png.h>

#include <stdexcept>

namespace brinvale::mouse {
namespace {

glm::ivec2 PixelAt(glm::vec2 point, glm::ivec2 size) {
    // The width sets the scale for both axes. On a 2250 by 4000 screen it is 2, so (100, 500)
    // becomes column 200, row 3999 - 1000 = 2999. Points beyond an edge are clamped onto it.
    const glm::ivec2 upward(point * (static_cast<float>(size.x) / screenWidth));
    return glm::clamp({upward.x, size.y - 1 - upward.y}, glm::ivec2(0), size - 1);
}

}  // namespace

glm::ivec3 Picture::At(glm::vec2 point) const {
    const glm::ivec2 pixel = PixelAt(point, size);
    return pixels[pixel.y * size.x + pixel.x];
}

void Picture::SavePng(const std::string& path) const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(size.x),
                    .height = static_cast<png_uint_32>(size.y),
                    .format = PNG_FORMAT_RGB};
    if (!png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr))
        throw std::runtime_error("cannot write " + path);
}

Desktop::Desktop() : display(XOpenDisplay(nullptr), XCloseDisplay) {
    if (!display) throw std::runtime_error("cannot open the display");
    size = {XDisplayWidth(display.get(), 0), XDisplayHeight(display.get(), 0)};
}

Picture Desktop::Look() const {
    const std::unique_ptr<XImage, void (*)(XImage*)> image(
        XGetImage(display.get(), XDefaultRootWindow(display.get()), 0, 0, size.x, size.y, AllPlanes,
                  ZPixmap),
        [](XImage* done) { XDestroyImage(done); });
    // The unpacking below takes eight bits for each colour.
    if (!image || image->depth != 24) throw std::runtime_error("cannot read a 24-bit screen");

    Picture picture{.size = size};
    picture.pixels.reserve(size.x * size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const unsigned long rgb = XGetPixel(image.get(), x, y);
            // Each channel keeps only its low eight bits, so 0x123456 gives 0x12, 0x34 and 0x56.
            picture.pixels.emplace_back(rgb >> 16, rgb >> 8, rgb);
        }
    }
    return picture;
}

void Desktop::MoveTo(glm::vec2 point) {
    const glm::ivec2 pixel = PixelAt(point, size);
    XTestFakeMotionEvent(display.get(), 0, pixel.x, pixel.y, CurrentTime);
    // Without the flush the event could wait in Xlib's buffer.
    XFlush(display.get());
}

void Desktop::Hold(bool down) {
    XTestFakeButtonEvent(display.get(), Button1, down, CurrentTime);
    XFlush(display.get());
}

}  // namespace brinvale::mouse
