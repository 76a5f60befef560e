#include "bake/common/image.h"

#include <png.h>

#include <stdexcept>

namespace brinvale::bake {

std::string EncodePng(const Image& image) {
    std::vector<glm::u8vec4> bytes;
    bytes.reserve(image.pixels.size());
    for (const Color& pixel : image.pixels) {
        bytes.emplace_back(glm::clamp(pixel, 0.0f, 1.0f) * 255.0f + 0.5f);
    }

    png_image header{.version = PNG_IMAGE_VERSION,
                     .width = png_uint_32(image.width),
                     .height = png_uint_32(image.height),
                     .format = PNG_FORMAT_RGBA,
                     .flags = PNG_IMAGE_FLAG_FAST};
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(header);
    std::string file(size, '\0');
    if (!png_image_write_to_memory(&header, file.data(), &size, 0, bytes.data(), 0, nullptr)) {
        throw std::runtime_error(header.message);
    }
    file.resize(size);
    return file;
}

}  // namespace brinvale::bake
