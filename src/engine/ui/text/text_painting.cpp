/*
 * Draws a text as up to three layers over its whole length: shadow, outline, then faces. Paint
 * brings the lines up to date and skips a text that can't be seen. PaintLayer then walks the pen
 * along each line, and PaintLetter picks color and growth for the layer before handing over to
 * PaintGlyph or PaintIcon. Since a layer is finished before the next begins, no letter's outline
 * covers its neighbour's face.
 */
#include "engine/core/engine.h"
#include "engine/ui/drawing/painter.h"
#include "engine/ui/text.h"

namespace brinvale {
namespace {

/// For letters that a font tag outlines in a text without an outline of its own.
constexpr Color tagOutline = Color::Hex(0x10202E);
/// In ems, from the baseline: the middle of the capitals.
constexpr float middle = 0.37f;
constexpr float strikeThickness = 0.09f;

/// Paints the letter grown by `growth` ems all round.
void PaintGlyph(Painter& painter, const DistanceField& shape, Vector2 pen, float em, float growth,
                Color color) {
    if (shape.values.empty()) return;
    // The edge fades over one display pixel, which must stay within the field's reach.
    constexpr float usable = DistanceField::reach - 1.0f / DistanceField::pixelsPerEm;
    // Leaves at least a fifth of the usable reach for the fade, which would otherwise shrink to
    // nothing and make the slope infinite.
    growth = std::min(growth, usable * 0.8f);
    // One display pixel in ems: at an `em` of 50 and a scale of 2 that is 0.01. For tiny lettering
    // the room left in the field sets the limit instead.
    const float fade = std::min(1 / (em * painter.Scale()), 2 * (usable - growth));
    const float slope = 2 * DistanceField::reach / fade;
    // As the line x * value + y this gives 0.5 at `growth` ems outside the letter's edge, and runs
    // from 0 to 1 over the width of `fade`.
    const Vector2 edge{slope, 0.5f - slope / 2 + growth / fade};

    // Only as much of the margin as this layer inks: every pixel costs.
    const Vector2 size = Vector2(shape.size) / static_cast<float>(DistanceField::pixelsPerEm);
    const float trim = std::max(usable - growth - fade / 2, 0.0f);
    const Vector2 min{shape.topLeft.x, shape.topLeft.y - size.y};
    const Picture picture = painter.Place(shape);
    // The picture loses the same share as the rectangle, or the letter would be stretched.
    const Vector2 uvTrim = picture.uv.Size() * trim / size;
    painter.Fill({{pen + (min + trim) * em, pen + (min + size - trim) * em},
                  {picture.uv.min + uvTrim, picture.uv.max - uvTrim},
                  color},
                 picture, edge);
}

void PaintIcon(Painter& painter, const Sprite& icon, Vector2 pen, float em, float alpha) {
    // The longer side gets the full icon size and the other keeps its proportion: 200 by 100 at an
    // `em` of 40 becomes 46 by 23, centred in the square that Measure reserved.
    const float scale = Paragraph::iconSize * em / std::max(icon.Size().x, icon.Size().y);
    const Vector2 center = pen + Vector2(Paragraph::iconSize / 2, middle) * em;
    const Vector2 half = icon.Size() * scale / 2.0f;
    const Picture picture = painter.Place(&icon, Look::Plain, scale);
    painter.Fill({{center - half, center + half}, picture.uv, colors::white.WithAlpha(alpha)},
                 picture);
}

}  // namespace

void Text::Paint(Painter& painter) {
    if (config.text.empty() || ShownColor().a <= 0) return;
    Fit();
    const Rect bounds = Bounds();
    // Half an em is added all round because outlines and shadows reach beyond the bounds of the
    // lines.
    if (!painter.Shows({bounds.min - shownSize / 2, bounds.max + shownSize / 2})) return;

    const auto outlined = [](const StyledLetter& letter) { return letter.style.outlined; };
    if (config.shadow.a > 0) PaintLayer(painter, Layer::Shadow);
    if (config.outline.a > 0 || std::ranges::any_of(paragraph.Content().letters, outlined)) {
        PaintLayer(painter, Layer::Outline);
    }
    PaintLayer(painter, Layer::Face);
}

void Text::PaintLayer(Painter& painter, Layer layer) {
    const auto steps = paragraph.Steps();
    for (const Paragraph::Line& line : paragraph.Lines()) {
        Vector2 pen = StartOf(line);
        if (layer == Layer::Shadow) pen += config.shadowOffset * shownSize;
        for (std::size_t index = line.begin; index < line.end; ++index) {
            pen.x += steps[index].kerning * shownSize;
            // Line breaks and other control codes have no advance and nothing to draw.
            if (steps[index].advance > 0) PaintLetter(painter, layer, index, pen);
            pen.x += steps[index].advance * shownSize;
        }
    }
}

void Text::PaintLetter(Painter& painter, Layer layer, std::size_t index, Vector2 pen) {
    const auto& [code, style, icon] = paragraph.Content().letters[index];
    const float em = shownSize * style.scale;
    const float alpha = ShownColor().a;
    if (icon >= 0) {
        // Pictures cast no shadow and get no outline. One without a sprite leaves its gap empty.
        if (layer == Layer::Face && icons[icon]) PaintIcon(painter, *icons[icon], pen, em, alpha);
        return;
    }

    const bool outlined = config.outline.a > 0 || style.outlined;
    if (layer == Layer::Outline && !outlined) return;
    float growth = style.bold ? Font::boldWeight : Font::weight;
    // A color tag replaces the text's color but still fades with it: an alpha of 0.5 in a text at
    // 0.5 gives 0.25.
    Color color = style.color ? style.color->WithAlpha(style.color->a * alpha) : ShownColor();
    if (layer != Layer::Face) {
        const Color outline = config.outline.a > 0 ? config.outline : tagOutline;
        color = layer == Layer::Shadow ? config.shadow : outline;
        // What lies under a fading face shows through it, so it fades sooner.
        color.a *= alpha * alpha * painter.Alpha();
        // Applies to the shadow as well, so that it has the shape of the outlined letter.
        if (outlined) growth += config.outlineWidth;
    }
    PaintGlyph(painter, GetEngine().ui.font.Shape(code), pen, em, growth, color);

    if (style.struck && layer == Layer::Face) {
        const auto [kerning, advance] = paragraph.Steps()[index];
        // Starts before the kerning that PaintLayer has already added, so that the bars of
        // neighbouring letters join. At full scale the bar runs from 0.325 to 0.415 em above the
        // baseline.
        const Vector2 from =
            pen + Vector2(-kerning * shownSize, (middle - strikeThickness / 2) * em);
        const Vector2 to{pen.x + advance * shownSize, from.y + strikeThickness * em};
        const Picture white = painter.Place(nullptr, Look::Plain, 1);
        painter.Fill({{from, to}, white.uv, color}, white);
    }
}

}  // namespace brinvale
