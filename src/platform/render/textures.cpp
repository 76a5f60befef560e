/*
 * Gives an engine texture its GL side on first use, for sampling or for drawing into. Both calls
 * go through Uploaded, which keeps the result in texture.gpu; an empty png stands for a picture
 * that is rendered, not decoded.
 */
#include "platform/render/textures.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/world/model/png_reader.h"

namespace brinvale {
namespace {

// `target` is built on `picture` and, being declared after it, is destroyed before it.
struct GpuTexture : GpuResource {
    GlTexture picture;
    std::optional<RenderTarget> target;
};

GpuTexture& Uploaded(const Texture& texture) {
    if (!texture.gpu) {
        std::vector<std::uint8_t> pixels;
        if (!texture.png.empty()) {
            pixels = DecodePixels(texture);
            if (pixels.empty()) LogWarning("A picture is damaged and stays blank");
        }
        // Fills whatever is missing with zeros, so damaged and rendered pictures start out
        // transparent; 2 by 2 pixels take 16 bytes.
        pixels.resize(size_t{4} * texture.width * texture.height);
        auto gpu = std::make_unique<GpuTexture>();
        gpu->picture.Upload({texture.width, texture.height}, pixels, {});
        texture.gpu = std::move(gpu);
    }
    return static_cast<GpuTexture&>(*texture.gpu);
}

}  // namespace

void BindTexture(const Texture& texture, GlTexture::Sampling sampling) {
    // The mipmaps of a rendered picture would go stale.
    if (texture.png.empty()) sampling.mipmaps = false;
    GlTexture& picture = Uploaded(texture).picture;
    picture.Bind();
    picture.SetSampling(sampling);
}

void DrawInto(const Texture& texture) {
    GpuTexture& gpu = Uploaded(texture);
    if (!gpu.target) gpu.target.emplace(gpu.picture, glm::ivec2(texture.width, texture.height));
    gpu.target->Bind();
}

}  // namespace brinvale
