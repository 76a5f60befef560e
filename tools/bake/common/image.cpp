#include "bake/common/image.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace brinvale::bake {

std::string EncodePng(const Image& image) {
    std::vector<glm::u8vec4> bytes;
    bytes.reserve(image.pixels.size());
    for (const Color& pixel : image.pixels) {
        bytes.emplace_back(glm::clamp(pixel, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
    // The game keeps downloaded pictures encoded until they are drawn, so every byte saved here is
    // saved in its memory too. A picture without see-through pixels needs no alpha channel.
    const bool opaque =
        std::ranges::all_of(bytes, [](glm::u8vec4 pixel) { return pixel.a == 255; });
    std::vector<glm::u8vec3> solid;
    if (opaque) {
        solid.reserve(bytes.size());
        for (const glm::u8vec4 pixel : bytes) solid.emplace_back(pixel);
    }

    png_image header{.version = PNG_IMAGE_VERSION,
                     .width = png_uint_32(image.width),
                     .height = png_uint_32(image.height),
                     .format = opaque ? png_uint_32(PNG_FORMAT_RGB) : png_uint_32(PNG_FORMAT_RGBA)};
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(header);
    std::string file(size, '\0');
    const void* pixels = opaque ? static_cast<const void*>(solid.data()) : bytes.data();
    if (!png_image_write_to_memory(&header, file.data(), &size, 0, pixels, 0, nullptr)) {
        throw std::runtime_error(header.message);
    }
    file.resize(size);
    return file;
}

}  // namespace brinvale::bake
