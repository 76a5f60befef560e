/*
 * Works out the colour of one point of a fish's skin, fin or eye by laying glazes and shades over
 * a ground colour. A point of the body is given by its x from the snout and a level from 1 on the
 * back to -1 on the belly. The constructors read the recipe once, and the const `At` methods then
 * only combine what was read. Later layers cover earlier ones, so their order is part of the
 * result. A fin takes its root colour from the body's painter, which must therefore exist first.
 */
#include "bake/fish/painters.h"

#include "bake/common/noise.h"
#include "bake/fish/curves.h"

namespace brinvale::bake {
namespace {

constexpr Color white = Rgb(0xFFFFFF);
constexpr Color ink = Rgb(0x0B1016);

/// Where a point lies on the scale that covers it.
struct Scale {
    /// 0 at the scale's middle, 1 on its free edge.
    float radius;
    float random;
};

/// Scales are discs in staggered columns, each lying over those behind it.
Scale ScaleAt(glm::vec2 place) {
    constexpr float columnsPerUnit = 2;
    constexpr float radius = 0.62f;
    // Columns are tried from the front, so the first disc that covers the place is the one on top.
    // Columns before the starting one are at least 1 away, out of reach of a radius of 0.62. The
    // loop ends because neighbouring columns are staggered by half a row, so what one leaves open
    // the next covers. For (0.3, 0.2), column -1 is too far away and column 0 covers it at a
    // distance of 0.36, a radius of 0.58.
    for (int column = int(std::floor(place.x * columnsPerUnit)) - 1;; ++column) {
        const float stagger = column & 1 ? 0.5f : 0;
        const float row = std::floor(place.y - stagger + 0.5f);
        const float distance = glm::distance(place, {column / columnsPerUnit, row + stagger});
        if (distance < radius) return {distance / radius, Hash(column, int(row), 7)};
    }
}

/// A fold of skin: lit before its edge, with a shadow behind.
void PaintFold(Color& color, float behindEdge, float strength) {
    const float shadow = behindEdge > 0 ? Bump(behindEdge, 2.2f) : 0;
    Glaze(color, white, 0.2f * strength * Bump(behindEdge + 0.8f, 0.8f));
    color = Shade(color, 1 - strength * (0.24f * shadow + 0.3f * Bump(behindEdge, 0.38f)));
}

}  // namespace

// Keeps a reference to `body`, which must outlive the painter.
BodyPainter::BodyPainter(const Recipe& recipe, const Body& body)
    : body(body),
      markings(recipe, "body"),
      shades(recipe.Part("skin").Colors("colors")),
      scales{recipe.Part("skin").Number("scales"), recipe.Part("skin").Number("relief"),
             recipe.Part("skin").Tint("rim")},
      lateralLine(recipe.Part("skin").Tint("line")),
      lipColor(recipe.Part("mouth").Tint("color")),
      tailColor(FinFeature(recipe, "tail").Tint("colors")),
      sheen(recipe.Part("skin").Number("sheen")),
      gill(recipe.Part("body").Number("gill")),
      eye(recipe.Part("eye").Pair("at")),
      eyeRadius(recipe.Part("eye").Number("size")) {
    // The recipe gives the eye's height as a level, but PaintHead measures distances in unrolled
    // units.
    eye.y = body.At(eye.x).UnrolledY(eye.y);
}

// Level 1 maps to the start of the spline and -1 to its end, so the recipe lists these colours
// from back to belly.
Color BodyPainter::Ground(float level) const {
    return Spline(shades, (1 - level) / 2);
}

// The edge is bowed: with a gill of 30 it lies at x = 30 on level 0, but at 21 on levels 1 and -1.
// Ahead of it the result is negative.
float BodyPainter::BehindGill(SkinPoint point) const {
    return point.position.x - gill * (1 - 0.3f * point.level * point.level);
}

// Divides by the size of the scales, so the caller must make sure that it is above 0.
void BodyPainter::PaintScales(Color& color, SkinPoint point, float cover) const {
    const Scale scale = ScaleAt(point.position / scales.size);
    const float rim = Ramp(0.76f, 0.98f, scale.radius);
    const float light = 0.14f * (scale.random - 0.5f) + 0.2f * (scale.radius - 0.5f) - 0.3f * rim;
    color = Shade(color, 1 + light * scales.relief * cover);
    Glaze(color, scales.rim, rim * cover);
    // Single scales catch the light along the shoulder.
    const float glint = Ramp(0.6f, 1, scale.random) * Bump(point.level - 0.25f, 0.7f) * (1 - rim);
    Glaze(color, white, 0.3f * sheen * scales.relief * glint * cover);
}

void BodyPainter::PaintHead(Color& color, SkinPoint point, const Section& section) const {
    // Without a gill the sheen between the two folds would get a width of zero.
    if (gill > 0) {
        const float behindGill = BehindGill(point);
        PaintFold(color, behindGill, Ramp(0.75f, 0.4f, point.level));
        PaintFold(color, behindGill + 0.24f * gill, 0.45f * Ramp(0.3f, -0.1f, point.level));
        Glaze(
            color, white,
            0.3f * sheen * Bump(behindGill + 0.14f * gill, 0.2f * gill) * Bump(point.level, 0.7f));
    }

    // In eye radii, so that 1 is the rim of the dome that AddEyes builds from the same settings.
    const float fromEye = glm::distance(point.position, eye) / eyeRadius;
    Glaze(color, white, 0.12f * Bump(fromEye - 1.45f, 0.35f));
    color = Shade(color, 1 - 0.35f * Ramp(1.3f, 0.95f, fromEye));

    const Mouth& mouth = body.mouth;
    // The mouth is a line from the snout to its corner: beside it only the height counts, and past
    // the corner the distance is taken to the corner itself.
    const float fromMouth =
        glm::length(glm::vec2(std::max(0.0f, point.position.x - mouth.length),
                              point.position.y - section.UnrolledY(mouth.level)));
    Glaze(color, lipColor, Ramp(mouth.lips + 0.2f, mouth.lips - 0.2f, fromMouth));
    color = Shade(color, 1 - 0.22f * Bump(fromMouth - mouth.lips, 0.35f));
    Glaze(color, ink, 0.7f * Bump(fromMouth, 0.4f));
}

Color BodyPainter::At(float x, const Section& section, float level) const {
    const SkinPoint point{{x, section.UnrolledY(level)}, level};
    const float mottle = FractalNoise(point.position / 3.0f, 2) - 0.5f;
    Color color = Shade(Ground(level + 0.12f * mottle), 1 + 0.09f * mottle);
    Glaze(color, white, 0.3f * sheen * Bump(level - 0.3f, 0.32f) * Bump(x - 45, 65));
    // The flesh ends in a curve, from which the tail's colour takes over.
    const float flesh = Ramp(0, 6, bodyLength - x - 5 * level * level);
    Glaze(color, tailColor, 1 - flesh);
    // Markings go on before the scales, so that relief and rims show over them.
    markings.Paint(color, point);

    const float trunk = Ramp(0, 1, BehindGill(point)) * flesh;
    if (scales.size > 0) PaintScales(color, point, trunk * (1 - 0.6f * Ramp(-0.5f, -1, level)));
    const float lineLevel = 0.42f * Ramp(88, 35, x);
    Glaze(color, lateralLine, trunk * Bump((level - lineLevel) * section.halfHeight, 0.45f));
    if (x < 0.45f * bodyLength) PaintHead(color, point, section);
    return color;
}

FinPainter::FinPainter(const Recipe& recipe, const Fin& fin, const BodyPainter& bodyPainter)
    : fin(fin),
      markings(recipe, fin.feature.kind),
      shades(fin.feature.Colors("colors")),
      root(bodyPainter.Ground(fin.seat == FinSeat::Back ? 1 : -1)),
      edge(fin.feature.Tint("edge")),
      leadingEdge(fin.feature.Tint("lead")),
      ribbing(fin.feature.Number("ribbing", 1)) {
    // Only back and belly fins blend into the body here. For the tail, BodyPainter brings the
    // fin's first colour onto the body instead.
    root.a = fin.seat == FinSeat::Back || fin.seat == FinSeat::Belly ? 0.6f : 0;
}

Color FinPainter::At(float across, float along) const {
    Color color = Spline(shades, along);
    Glaze(color, root, Ramp(0.35f, 0.05f, along));
    markings.Paint(color, {fin.Point(across, along), along});

    // In units of the body and not as a share of the ray, so the border is equally wide on short
    // and long rays.
    const float fromTip = (1 - along) * fin.RayLength(across);
    Glaze(color, edge, Ramp(2.2f, 1.2f, fromTip) * Ramp(0.3f, 0.6f, along));
    // A tail has a leading edge above and below: 0.9 across counts as 0.1 there, but stays 0.9 on
    // other fins.
    const float fromFront = fin.seat == FinSeat::Tail ? std::min(across, 1 - across) : across;
    Glaze(color, leadingEdge, Ramp(0.17f, 0.09f, fromFront) * Ramp(0.1f, 0.3f, along));

    // The web between the rays is thin, and lighter towards the tips as if the sun shone through.
    const float web = std::abs(std::sin(across * (fin.rays - 1) * pi));
    const float strength = ribbing * Ramp(0, 0.35f, along);
    Glaze(color, white, 0.2f * strength * web * along);
    return Shade(color, 1 - 0.24f * strength * Ramp(0.65f, 0.1f, web));
}

Color EyeColor(Color iris, glm::vec2 offset) {
    const float radius = glm::length(offset);
    Color color = Shade(iris, 1.25f - 0.4f * radius + 0.18f * offset.y);
    Glaze(color, ink, 0.85f * Ramp(0.82f, 0.96f, radius));
    Glaze(color, ink, Ramp(0.6f, 0.52f, radius));
    // Comes last, to lie over the pupil. Since y runs downwards here, the highlight sits above the
    // middle.
    Glaze(color, white, Ramp(0.24f, 0.15f, glm::distance(offset, {-0.24f, -0.28f})));
    return color;
}

}  // namespace brinvale::bake
