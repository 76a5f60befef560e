/*
 * Reads pixels back from the framebuffer, turns them top row first, and then serves single colors
 * or a PNG from that copy.
 */
#include "platform/render/screenshot.h"

#include <GLES3/gl3.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace brinvale {

Screenshot::Screenshot(PixelArea area)
    : size(area.size), pixels(static_cast<size_t>(size.x) * size.y) {
    glReadPixels(area.origin.x, area.origin.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    const auto row = [&](std::ptrdiff_t y) { return pixels.begin() + y * size.x; };
    // GL delivers the bottom row first. Rows trade places from the outside in: of 5 rows, 0 swaps
    // with 4, 1 with 3, and 2 stays.
    for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
}

glm::ivec3 Screenshot::At(int x, int y) const {
    return pixels.at(static_cast<size_t>(y) * size.x + x);
}

// The surface borrows `pixels` without copying them, so it must not outlive this object.
void Screenshot::SavePng(const std::string& path) const {
    // The window's alpha means nothing, so the format leaves that byte out.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<glm::u8vec4*>(pixels.data()), size.x, size.y,
                                           32, size.x * 4, SDL_PIXELFORMAT_XBGR8888),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", path, SDL_GetError()));
    }
}

}  // namespace brinvale
