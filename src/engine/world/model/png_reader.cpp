/*
 * Decodes PNG bytes with libpng's simplified reader, and admits a texture only once its compressed
 * and decoded sizes have been charged to the budget and a trial decode has succeeded.
 */
#include "engine/world/model/png_reader.h"

#include <png.h>

namespace brinvale {

std::vector<std::uint8_t> DecodePixels(const Texture& texture) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&image, texture.png.data(), texture.png.size()))
        return {};
    image.format = PNG_FORMAT_RGBA;
    // Texture::FromPng took the size from the same header, and bounded it.
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    // A failed read may leave the buffer partly filled, so it is emptied: that is how ReadPng
    // tells damage.
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) pixels.clear();
    return pixels;
}

TexturePtr ReadPng(std::string_view png, ContentBudget& budget) {
    budget.Spend(png.size());
    TexturePtr texture = Texture::FromPng(std::string(png));
    RequireContent(texture != nullptr, "a picture is no PNG of a sensible size");
    // Charged before the trial decode, which allocates four bytes for each pixel.
    budget.Spend(static_cast<size_t>(texture->width) * texture->height, 4);
    RequireContent(!DecodePixels(*texture).empty(), "a picture is damaged");
    return texture;
}

}  // namespace brinvale
