#pragma once

#include "engine/graphics/color.h"
#include "engine/graphics/texture.h"
#include "engine/maths/maths.h"

#include <array>
#include <cstdint>
#include <vector>

namespace brinvale {

class Drawable;
class Engine;
struct DistanceField;

enum class Look : std::uint8_t { Plain, Grey, Silhouette };

/// A colour as `Look::Grey` shows it.
constexpr Color Greyed(Color color) {
    const float grey = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    return {grey, grey, grey, color.a};
}

/// Where the renderer keeps a sprite or a letter.
struct Picture {
    /// A page that needs no texture at all.
    static constexpr unsigned blankPage = 0;

    unsigned page = blankPage;
    /// `min` belongs to the lower-left corner.
    Rect uv;
    bool opaque = false;
    /// A part of the page that is all one opaque colour, such as the middle of a panel. It can be
    /// drawn from the blank page instead.
    Rect flatUv;
    Color flatColor;
};

/// The renderer's pictures, packed into as few pages as it can.
class PictureStore {
public:
    virtual ~PictureStore() = default;
    /// `scale` is the size on the display over the size of the texture.
    virtual Picture Place(const TexturePtr& texture, Look look, float scale) = 0;
    virtual Picture Place(const DistanceField& letter) = 0;
    virtual Picture White() = 0;
};

/// One frame of the interface as triangles, in as few batches as the order allows.
struct DrawList {
    /// A pixel is clamp(texel * edge.x + edge.y) * color, all with premultiplied alpha. That one
    /// formula shows sprites as they are and turns distance fields into sharp letters.
    struct Vertex {
        Vector2 position;
        Vector2 uv;
        Vector2 edge;
        std::array<std::uint8_t, 4> color;
    };

    /// Triangles of one page, or else one 3D model.
    struct Batch {
        unsigned page = Picture::blankPage;
        bool blended = true;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;

        const Drawable* model = nullptr;
        Rect clip;
        float alpha = 1;
    };

    /// Paints every canvas. `displayScale` is display pixels per screen pixel.
    void Build(const Engine& engine, PictureStore& pictures, float displayScale);
    void Clear();

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    /// The first batch leaves nothing of the world to be seen.
    bool hidesWorld = false;
    /// Differs between two lists whose interface differs other than by its endless loops (a
    /// looping clip, a shine), which play on at rest as the water does. Models' places count.
    std::uint64_t fingerprint = 0;
    /// A model may move within its place, which the fingerprint cannot tell.
    bool hasModels = false;
    /// The triangles that the endless loops painted: the first index of each, and the count.
    std::vector<std::pair<std::size_t, std::size_t>> looping;
};

}  // namespace brinvale
