#pragma once

#include <memory>
#include <string>

namespace brinvale {

/// What the renderer keeps for a texture or a mesh; freed with it.
struct GpuResource {
    virtual ~GpuResource() = default;
};

/// A picture. It stays encoded until the renderer first draws it, so logic never pays for pixels.
struct Texture {
    static constexpr int maxSide = 4096;

    /// Empty when the bytes do not begin like a PNG of a sensible size.
    static std::shared_ptr<Texture> FromPng(std::string png);

    int width = 0;
    int height = 0;
    /// Empty for a picture that a camera renders.
    std::string png;
    mutable std::unique_ptr<GpuResource> gpu;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace brinvale
