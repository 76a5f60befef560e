#pragma once

#include "engine/graphics/sprite.h"
#include "engine/ui/graphic.h"

namespace brinvale {

class Polygon;
struct Picture;

/// A sprite, or a plain colour when it has none.
class Image : public Graphic {
public:
    enum class Fit {
        Stretch,
        /// The whole sprite, in its own proportions.
        Contain,
        /// The whole rectangle, with the sprite in its own proportions and cropped.
        Cover,
    };
    /// How `fillAmount` reveals the image. The radial ones start at the top.
    enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

    struct Config {
        SpritePtr sprite;
        Color color;
        Fit fit = Fit::Stretch;
        /// In sprite pixels: the edges that keep their size when the rest is stretched.
        Insets border;
        /// Units per sprite pixel in the border. Borders that do not fit shrink together.
        float borderScale = 1;
        Fill fill = Fill::FromLeft;
        float fillAmount = 1;
        /// Multiplies the colour at the bottom edge, fading to no change at the top.
        Color bottomTint;
        bool greyed = false;
        bool takesTouches = true;
    };
    Image() : Image(Config{}) {}
    explicit Image(Config config);

    const SpritePtr& GetSprite() const { return config.sprite; }
    void SetSprite(SpritePtr value) { config.sprite = std::move(value); }
    float FillAmount() const { return config.fillAmount; }
    void SetFillAmount(float value) { config.fillAmount = Clamp01(value); }
    void SetBottomTint(Color value) { config.bottomTint = value; }
    bool IsGreyed() const { return config.greyed; }
    void SetGreyed(bool value) { config.greyed = value; }

    void Paint(Painter& painter) override;

    using PieceHandler = std::function<void(const Polygon&, const Picture&)>;
    /// The image's shape in white, for effects that follow it.
    void ForEachPieceOfSilhouette(Painter& painter, const PieceHandler& handle) const;

private:
    Rect ShownRect() const;
    float UnitsPerPixel(const Rect& shown) const;
    void ForEachPiece(const Picture& picture, const PieceHandler& handle) const;
    void Reveal(Polygon piece, const Picture& picture, const PieceHandler& handle) const;

    Config config;
};

}  // namespace brinvale
