#pragma once

#include "engine/ui/drawing/draw_list.h"
#include "platform/render/gl_objects.h"

#include <map>
#include <optional>
#include <unordered_map>

namespace brinvale {

struct Bitmap;

/// Packs sprites and letters into one texture as they are first drawn, so that a whole screen takes
/// a few draw calls. Sprites are kept near the size at which they are shown, which needs neither
/// mipmaps nor their full memory. Large ones get a texture of their own. Pages are GL names.
class Atlas : public PictureStore {
public:
    Atlas();

    /// Call before each frame: forgets dead textures and the pages of pictures no longer drawn, and
    /// starts afresh if the page has filled up.
    void Tidy();

    Picture Place(const TexturePtr& texture, Look look, float scale) override;
    Picture Place(const DistanceField& letter) override;
    Picture White() override { return white; }

    /// Grows whenever what a page holds may have changed, so that the same coordinates may show
    /// another picture: a picture stored, the page grown or emptied, or a rendered one shown.
    std::uint64_t Changes() const { return changes; }

private:
    struct Entry {
        Picture picture;
        std::optional<GlTexture> ownPage;
        std::weak_ptr<Texture> source;
        int lastDrawn = 0;
    };
    struct Shelf {
        int top;
        int height;
        int used = 0;
    };

    void Reset();
    /// Doubles the page's height and keeps what it holds.
    void Grow();
    /// `shownSize` is how much of the bitmap the picture covers.
    Entry Store(const Bitmap& bitmap, Vector2 shownSize);
    std::optional<glm::ivec2> Reserve(glm::ivec2 size);
    glm::ivec2 PageSize() const;

    GlTexture page;
    /// Grows as screens need more.
    int pageHeight;
    std::vector<Shelf> shelves;
    /// By texture, look and the number of halvings.
    std::map<std::tuple<const Texture*, Look, int>, Entry> sprites;
    std::unordered_map<const DistanceField*, Entry> letters;
    Picture white;
    bool full = false;
    int framesSinceReset = 0;
    int frame = 0;
    std::uint64_t changes = 0;
};

}  // namespace brinvale
