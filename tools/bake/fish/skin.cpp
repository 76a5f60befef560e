/*
 * Paints the body, fins, eye and a few plain swatches of a fish into one texture and records where
 * each landed. The atlas grows downwards as patches arrive, so their places stay in pixels until
 * the last one is painted and are then scaled to the final size.
 */
#include "bake/fish/skin.h"

#include "bake/fish/curves.h"
#include "bake/fish/painters.h"

namespace brinvale::bake {
namespace {

constexpr int textureWidth = 512;
constexpr float pixelsPerUnit = textureWidth / bodyLength;
constexpr int eyePixels = 40;
constexpr int swatchPixels = 12;
/// Patches are painted a little past their borders, so that filtering does not mix neighbours.
constexpr int margin = 3;

/// Hands out areas of a texture, left to right on shelves.
class Atlas {
public:
    template <class Painter>
    Patch Paint(glm::ivec2 size, Painter colorAt) {
        // A patch that doesn't fit beside the last one opens a shelf below everything painted so
        // far. No patch may be wider than the texture.
        if (cursor.x + size.x > textureWidth) cursor = {0, image.height};
        image.height = std::max(image.height, cursor.y + size.y);
        // The width never changes, so growing the image leaves earlier rows where they are.
        image.pixels.resize(size_t(image.width) * image.height, Rgb(0x808080));

        const glm::vec2 inner = size - 2 * margin;
        for (int x = 0; x < size.x; ++x) {
            for (int y = 0; y < size.y; ++y) {
                // Pixels in the margin fall outside 0 to 1 and are clamped, repeating the border.
                // In a swatch of 12 pixels the inner 6 run from 0.08 to 0.92, and the 3 on either
                // side get 0 or 1.
                const glm::vec2 place = (glm::vec2(x, y) + 0.5f - float(margin)) / inner;
                image.At(cursor.x + x, cursor.y + y) =
                    colorAt(std::clamp(place.x, 0.0f, 1.0f), std::clamp(place.y, 0.0f, 1.0f));
            }
        }
        const Patch patch{cursor + margin, inner};
        cursor.x += size.x;
        return patch;
    }

    Patch Swatch(Color color) {
        return Paint(glm::ivec2(swatchPixels), [color](float, float) { return color; });
    }

    /// Patches are in pixels until the height of the texture is known.
    void Normalize(Patch& patch) const {
        const glm::vec2 size(image.width, image.height);
        patch = {patch.corner / size, patch.extent / size};
    }

    Image image{textureWidth, 0};

private:
    glm::ivec2 cursor{0};
};

Patch PaintBody(Atlas& atlas, const Body& body, const BodyPainter& painter) {
    const Section deepest = body.At(0.4f * bodyLength);
    const int rows = int((deepest.UnrolledY(1) - deepest.UnrolledY(-1)) * pixelsPerUnit * 1.1f);
    // No column has this x, so the first pixel computes its section. Paint goes down one column at
    // a time, so the section is then worked out once per column and not for every pixel.
    float sectionX = -1;
    Section section{};
    return atlas.Paint({textureWidth, rows}, [&](float u, float v) {
        const float x = u * bodyLength;
        if (x != sectionX) section = body.At(sectionX = x);
        return painter.At(x, section, std::cos(v * pi));
    });
}

glm::ivec2 FinPixels(const Fin& fin) {
    constexpr float pixelsPerRay = 6;
    const float span = glm::distance(fin.Point(0, 0.7f), fin.Point(1, 0.7f));
    // A fin with many rays gets at least 6 pixels for each, however narrow it is.
    const glm::vec2 size(std::max(span * pixelsPerUnit * 0.8f, fin.rays * pixelsPerRay),
                         fin.LongestRay() * pixelsPerUnit * 0.7f);
    return glm::min(glm::ivec2(size) + 2 * margin, textureWidth / 2);
}

}  // namespace

Skin PaintSkin(const Recipe& recipe, const Body& body, const std::vector<Fin>& fins) {
    Atlas atlas;
    const BodyPainter bodyPainter(recipe, body);
    Skin skin{.image = Image(0, 0), .body = PaintBody(atlas, body, bodyPainter)};
    for (const Fin& fin : fins) {
        const FinPainter painter(recipe, fin, bodyPainter);
        skin.fins.push_back(
            atlas.Paint(FinPixels(fin), [&](float u, float v) { return painter.At(u, v); }));
    }
    const Color iris = recipe.Part("eye").Tint("color");
    skin.eye = atlas.Paint(glm::ivec2(eyePixels), [iris](float u, float v) {
        return EyeColor(iris, glm::vec2(u, v) * 2.0f - 1.0f);
    });
    skin.throat = atlas.Swatch(Rgb(0x8A3F45));
    skin.ivory = atlas.Swatch(Rgb(0xF6F3EA));
    skin.barbel = atlas.Swatch(bodyPainter.Ground(-0.2f));

    // A new patch has to be listed here, or it would stay in pixels.
    for (Patch* patch : {&skin.body, &skin.eye, &skin.throat, &skin.ivory, &skin.barbel}) {
        atlas.Normalize(*patch);
    }
    for (Patch& patch : skin.fins) atlas.Normalize(patch);
    skin.image = std::move(atlas.image);
    return skin;
}

}  // namespace brinvale::bake
