#include "platform/canvas/atlas.h"

#include "engine/ui/text/distance_field.h"
#include "platform/canvas/bitmap.h"
#include "platform/render/textures.h"

namespace brinvale {
namespace {

constexpr int pageWidth = 2048;
/// The page starts this tall and doubles when it fills, up to the tallest: the driver keeps every
/// row of it from the start, and a small screen needs a quarter of the tallest.
constexpr int firstPageHeight = 256;
constexpr int tallestPage = 1024;
constexpr int largestSharedArea = 300 * 300;
constexpr int tallestShared = 400;
constexpr int shelfStep = 8;
constexpr int mostHalvings = 3;
constexpr int smallestSide = 12;
/// A screen that needs more than the page must not empty it in every frame.
constexpr int framesBetweenResets = 600;
/// A picture with a page of its own, a backdrop say, gives it back once it has not been drawn for
/// so long: its texture is mostly kept by the resources for the whole run.
constexpr int framesToKeepOwnPage = 120;

int HalvingsFor(const Texture& texture, float scale) {
    // Being shown slightly enlarged is better than being shown at nearly half the size.
    constexpr float mostEnlargement = 1.05f;
    int halvings = 0;
    while (halvings < mostHalvings &&
           scale * static_cast<float>(2 << halvings) <= mostEnlargement &&
           std::min(texture.width, texture.height) >> (halvings + 1) >= smallestSide) {
        ++halvings;
    }
    return halvings;
}

/// Textures keep their top row first, and the interface has y up.
Rect UvOf(Vector2 topLeft, Vector2 size, Vector2 whole) {
    return {(topLeft + Vector2(0, size.y)) / whole, (topLeft + Vector2(size.x, 0)) / whole};
}

Picture Describe(const Bitmap& bitmap, Vector2 shownSize, const GlTexture& page, Vector2 topLeft,
                 Vector2 whole) {
    Picture picture{page.Id(), UvOf(topLeft, shownSize, whole), bitmap.IsOpaque()};
    if (const auto [red, green, blue, alpha] = bitmap.Middle(); alpha == 255) {
        // Half a pixel of slack, for slices that end right on the area's edge.
        const Rect flat = bitmap.FlatArea();
        picture.flatUv = {(topLeft + flat.min - 0.5f) / whole, (topLeft + flat.max + 0.5f) / whole};
        picture.flatColor = Color::Hex(red << 16 | green << 8 | blue);
    }
    return picture;
}

void Copy(const Bitmap& bitmap, const GlTexture& target, glm::ivec2 at) {
    target.Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, bitmap.size.x, bitmap.size.y, GL_RGBA,
                    GL_UNSIGNED_BYTE, bitmap.pixels.data());
}

Picture RenderedPicture(const Texture& texture) {
    BindTexture(texture, {});
    GLint name = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
    return {.page = static_cast<unsigned>(name), .uv = UvOf({0, 0}, {1, 1}, {1, 1})};
}

}  // namespace

Atlas::Atlas() : pageHeight(firstPageHeight) {
    page.Upload(PageSize(), {}, {});
    Reset();
}

void Atlas::Reset() {
    ++changes;
    shelves.clear();
    sprites.clear();
    letters.clear();
    full = false;
    framesSinceReset = 0;
    white = Store({{1, 1}, {{255, 255, 255, 255}}}, {1, 1}).picture;
}

void Atlas::Tidy() {
    ++frame;
    std::erase_if(sprites, [this](const auto& sprite) {
        const Entry& entry = sprite.second;
        return entry.source.expired() ||
               (entry.ownPage && frame - entry.lastDrawn > framesToKeepOwnPage);
    });
    framesSinceReset = std::min(framesSinceReset + 1, framesBetweenResets);
    if (full && pageHeight < tallestPage) {
        Grow();
    } else if (full && framesSinceReset == framesBetweenResets) {
        Reset();
    }
}

void Atlas::Grow() {
    ++changes;
    const glm::ivec2 before = PageSize();
    pageHeight *= 2;
    // What the shelves hold is copied on the GPU: placing everything again would decode every
    // picture of the screen again, in one frame.
    GlTexture taller;
    taller.Upload(PageSize(), {}, {});
    const GlObject<glGenFramebuffers, glDeleteFramebuffers> reading;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reading.Id());
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, page.Id(), 0);
    for (const Shelf& shelf : shelves) {
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, shelf.top, 0, shelf.top, shelf.used, shelf.height);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);

    const float shrink = static_cast<float>(before.y) / static_cast<float>(pageHeight);
    const auto move = [&](Picture& picture) {
        if (picture.page != page.Id()) return;
        picture.page = taller.Id();
        for (Rect* area : {&picture.uv, &picture.flatUv}) {
            area->min.y *= shrink;
            area->max.y *= shrink;
        }
    };
    for (auto& [key, entry] : sprites) move(entry.picture);
    for (auto& [key, entry] : letters) move(entry.picture);
    move(white);
    // What did not fit keeps its own page until its texture goes.
    page = std::move(taller);
    full = false;
}

Picture Atlas::Place(const TexturePtr& texture, Look look, float scale) {
    if (texture->png.empty()) {
        ++changes;
        return RenderedPicture(*texture);
    }
    const int halvings = HalvingsFor(*texture, scale);
    const auto [slot, isNew] = sprites.try_emplace({texture.get(), look, halvings});
    Entry& entry = slot->second;
    if (isNew) {
        Bitmap bitmap = Bitmap::Of(*texture);
        const Vector2 shownSize = Vector2(bitmap.size) / static_cast<float>(1 << halvings);
        for (int i = 0; i < halvings; ++i) bitmap = bitmap.Halved();
        bitmap.Apply(look);
        entry = Store(bitmap, shownSize);
        entry.source = texture;
    }
    entry.lastDrawn = frame;
    return entry.picture;
}

Picture Atlas::Place(const DistanceField& letter) {
    const auto [slot, isNew] = letters.try_emplace(&letter);
    if (isNew) slot->second = Store(Bitmap::Of(letter), letter.size);
    return slot->second.picture;
}

Atlas::Entry Atlas::Store(const Bitmap& bitmap, Vector2 shownSize) {
    ++changes;
    Entry entry;
    const bool small = bitmap.size.x * bitmap.size.y <= largestSharedArea &&
                       bitmap.size.y <= tallestShared && bitmap.size.x <= pageWidth / 2;
    if (const auto place = small ? Reserve(bitmap.size + 2) : std::nullopt) {
        Copy(bitmap.Framed(), page, *place);
        entry.picture = Describe(bitmap, shownSize, page, *place + 1, PageSize());
    } else {
        GlTexture& own = entry.ownPage.emplace();
        own.Upload(bitmap.size, {}, {});
        Copy(bitmap, own, {0, 0});
        entry.picture = Describe(bitmap, shownSize, own, {0, 0}, bitmap.size);
    }
    return entry;
}

glm::ivec2 Atlas::PageSize() const {
    return {pageWidth, pageHeight};
}

std::optional<glm::ivec2> Atlas::Reserve(glm::ivec2 size) {
    const int height = (size.y + shelfStep - 1) / shelfStep * shelfStep;
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& each) {
        return each.height >= height && each.height <= height * 2 &&
               each.used + size.x <= pageWidth;
    });
    if (shelf == shelves.end()) {
        const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
        if (top + height > pageHeight) {
            full = true;
            return {};
        }
        shelf = shelves.insert(shelves.end(), {top, height});
    }
    return glm::ivec2(std::exchange(shelf->used, shelf->used + size.x), shelf->top);
}

}  // namespace brinvale
