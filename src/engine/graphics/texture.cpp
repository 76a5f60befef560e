/*
 * Checks the opening bytes of a PNG and takes the picture's size from them, leaving the pixels
 * encoded.
 */
#include "engine/graphics/texture.h"

#include <cstdint>
#include <string_view>

namespace brinvale {
namespace {

using namespace std::string_view_literals;

// The sv suffix keeps the full length; a plain literal would end at the first zero byte.
constexpr std::string_view pngStart = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;

std::uint32_t BigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    // Through unsigned char, since a negative char would fill the higher bits with ones.
    for (const char byte : bytes) value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

}  // namespace

TexturePtr Texture::FromPng(std::string png) {
    const std::string_view bytes = png;
    // The 8 bytes after the start are the width and the height, 4 each.
    if (!bytes.starts_with(pngStart) || bytes.size() < pngStart.size() + 8) return nullptr;
    const std::uint32_t width = BigEndian(bytes.substr(pngStart.size(), 4));
    const std::uint32_t height = BigEndian(bytes.substr(pngStart.size() + 4, 4));
    if (width == 0 || height == 0 || width > maxSide || height > maxSide) return nullptr;

    auto texture = std::make_shared<Texture>();
    texture->width = static_cast<int>(width);
    texture->height = static_cast<int>(height);
    texture->png = std::move(png);
    return texture;
}

}  // namespace brinvale
