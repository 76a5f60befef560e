/*
 * Paints a sprite or plain colour as up to nine pieces, so that borders keep their size while the
 * middle stretches. Paint and ForEachPieceOfSilhouette both place a picture and pass it to
 * ForEachPiece, which builds and colours each cell. Reveal then cuts the cell to the fill amount
 * and hands it to the caller's handler, once or twice.
 */
#include "engine/ui/image.h"

#include "engine/ui/drawing/painter.h"

namespace brinvale {
namespace {

/// The four lines that part a rectangle into three by three.
std::array<Vector2, 4> Slices(const Rect& rect, const Insets& border, Vector2 scale) {
    // For x from 0 to 100, borders of 10 and a scale of 2, the lines stand at 0, 20, 80 and 100.
    return {rect.min, rect.min + Vector2(border.left, border.bottom) * scale,
            rect.max - Vector2(border.right, border.top) * scale, rect.max};
}

}  // namespace

Image::Image(Config config)
    : Graphic(config.color, config.takesTouches), config(std::move(config)) {}

Rect Image::ShownRect() const {
    const Rect rect = LocalRect();
    if (!config.sprite || config.fit == Fit::Stretch) return rect;
    const Vector2 ratio = rect.Size() / config.sprite->Size();
    // A 100 by 50 sprite in a 200 by 200 rectangle has ratios 2 and 4. Contain takes 2 and shows
    // 200 by 100; Cover takes 4 and shows 400 by 200, which ForEachPiece crops.
    const float scale =
        config.fit == Fit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
    const Vector2 half = config.sprite->Size() * scale / 2.0f;
    return {rect.Center() - half, rect.Center() + half};
}

float Image::UnitsPerPixel(const Rect& shown) const {
    // A scale of zero folds the border lines onto the edges, leaving only the middle cell.
    if (!config.sprite) return 0;
    const Insets& border = config.border;
    if (border == Insets{}) {
        const Vector2 ratio = shown.Size() / config.sprite->Size();
        return std::max(ratio.x, ratio.y);
    }
    // One scale for both axes keeps round corners round.
    const Vector2 both{border.left + border.right, border.top + border.bottom};
    // The tiny minimum avoids dividing by zero on an axis without borders. Borders of 20 and 20 in
    // a width of 30 give 0.75.
    const Vector2 room = shown.Size() / glm::max(both, 1e-3f);
    return std::min({config.borderScale, room.x, room.y});
}

void Image::Paint(Painter& painter) {
    if (ShownColor().a <= 0 || config.fillAmount <= 0 || !painter.Shows(LocalRect())) return;
    const Look look = config.greyed ? Look::Grey : Look::Plain;
    ForEachPiece(
        painter.Place(config.sprite.get(), look, UnitsPerPixel(ShownRect())),
        [&](const Polygon& piece, const Picture& picture) { painter.Fill(piece, picture); });
}

void Image::ForEachPieceOfSilhouette(Painter& painter, const PieceHandler& handle) const {
    ForEachPiece(painter.Place(config.sprite.get(), Look::Silhouette, UnitsPerPixel(ShownRect())),
                 handle);
}

void Image::ForEachPiece(const Picture& picture, const PieceHandler& handle) const {
    const Rect shown = ShownRect();
    const Vector2 uvPerPixel =
        config.sprite ? picture.uv.Size() / config.sprite->Size() : Vector2(0);
    const auto at = Slices(shown, config.border, Vector2(UnitsPerPixel(shown)));
    const auto uv = Slices(picture.uv, config.border, uvPerPixel);
    const Color top = config.greyed ? Greyed(ShownColor()) : ShownColor();
    const Color bottom = top * (config.greyed ? Greyed(config.bottomTint) : config.bottomTint);

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vector2, 4>& lines) {
                return Rect{{lines[column].x, lines[row].y},
                            {lines[column + 1].x, lines[row + 1].y}};
            };
            const Rect area = cell(at);
            // Without borders the outer cells have no size, and only the middle one gets past
            // this.
            if (area.Width() < 1e-3f || area.Height() < 1e-3f) continue;
            Polygon piece(area, cell(uv), top);
            for (Polygon::Corner& corner : piece.Corners()) {
                // Measured over the whole image, not the piece, so the fade runs on smoothly from
                // cell to cell.
                corner.color =
                    Lerp(bottom, top, InverseLerp(shown.min.y, shown.max.y, corner.position.y));
            }
            // Cutting comes after the colouring, so new corners get their share of the fade.
            if (config.fit == Fit::Cover) piece.Cut(LocalRect());
            Reveal(piece, picture, handle);
        }
    }
}

void Image::Reveal(Polygon piece, const Picture& picture, const PieceHandler& handle) const {
    const float amount = config.fillAmount;
    if (amount >= 1) return handle(piece, picture);

    // A cropped image fills across the part that can be seen, not across the sprite's full size.
    const Rect shown = config.fit == Fit::Cover ? LocalRect() : ShownRect();
    const Vector2 filled = shown.Size() * amount;
    switch (config.fill) {
        // Only the axis that `inward` names matters. For x from 0 to 200 and an amount of 0.25,
        // this keeps what is left of 50.
        case Fill::FromLeft: piece.Cut(shown.min + filled, {-1, 0}); break;
        case Fill::FromRight: piece.Cut(shown.max - filled, {1, 0}); break;
        case Fill::FromBottom: piece.Cut(shown.min + filled, {0, -1}); break;
        case Fill::FromTop: piece.Cut(shown.max - filled, {0, 1}); break;
        case Fill::Clockwise:
        case Fill::Anticlockwise: {
            // More than half a turn is not convex, so the first half goes on its own.
            float side = config.fill == Fill::Clockwise ? 1 : -1;
            const float angle = amount * 2 * pi;
            // Points from the hand back over the part already swept. Clockwise at 0.25 the hand
            // points right and this points up, which leaves the upper right quarter.
            const Vector2 behindHand{-std::cos(angle) * side, std::sin(angle)};
            if (amount > 0.5f) {
                Polygon firstHalf = piece;
                firstHalf.Cut(shown.Center(), {side, 0});
                handle(firstHalf, picture);
                // The rest lies in the other half. Clockwise at 0.75, the right half has gone out
                // whole and the cuts below leave the lower left quarter.
                side = -side;
            }
            piece.Cut(shown.Center(), {side, 0});
            piece.Cut(shown.Center(), behindHand);
        }
    }
    // The piece may be empty after the cuts; Painter::Fill drops those.
    handle(piece, picture);
}

}  // namespace brinvale
