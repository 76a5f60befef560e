/*
 * Models the currency tokens from lathed and hand-placed facets. Most are built as a front half
 * towards -z, which TwoFaced completes with a turned copy; the crystal and pearl are lathed whole.
 * Token then smooths the shape and wraps it as a one-node model with its own gloss.
 */
#include "bake/scenery/tokens.h"

#include <fmt/format.h>

#include "bake/scenery/smoothing.h"

namespace brinvale::bake {
namespace {

using glm::vec2;
using glm::vec3;

/// Completes a thing from its front half.
Shape TwoFaced(const Shape& front) {
    // A half turn rather than a mirror image keeps the facets' winding, and the emblem reads the
    // same way from behind. Halves that meet at z = 0 need an outline there that is symmetric in
    // x.
    return Shape().Add(front).Add(front, Placed({}, 180));
}

/// Turns what was lathed about y to face -z.
Shape Facing(const Shape& lathed) {
    // Lathed heights become depth towards the viewer: a hoop at y = 0.05 ends up at z = -0.05.
    return Shape().Add(lathed, Tilted({1, 0, 0}, -90));
}

/// The game's emblem, raised from the plane z = 0.
Shape FishEmblem(vec3 colour) {
    const std::vector<vec2> outline = {{-1, 0},    {-0.6f, 0.42f}, {0, 0.5f},   {0.52f, 0.12f},
                                       {1, 0.48f}, {0.86f, 0},     {1, -0.48f}, {0.52f, -0.12f},
                                       {0, -0.5f}, {-0.6f, -0.42f}};
    Shape fish;
    for (size_t corner = 0; corner < outline.size(); ++corner) {
        const vec2 from = outline[corner], to = outline[(corner + 1) % outline.size()];
        // Edges wholly right of x = 0.5 rise to the tail's ridge point, the others to the body's.
        const vec3 ridge(std::min(from.x, to.x) > 0.5f ? 0.52f : -0.2f, 0, -0.15f);
        fish.Triangle(ridge, vec3(from, 0), vec3(to, 0), colour);
    }
    // Fills the gap between the two ridge points. Corners 3 and 7 are where the tail joins, so
    // these indices must follow any change to the outline.
    const vec3 waist(0.52f, 0, -0.15f), back(-0.2f, 0, -0.15f);
    return fish.Triangle(back, vec3(outline[3], 0), waist, colour)
        .Triangle(back, waist, vec3(outline[7], 0), colour);
}

Shape Banknote() {
    const vec3 green = Rgb(0x4cc23a), pale = Rgb(0xc9f5a8), dark = Rgb(0x23892b);
    Shape front;
    // The layers step forward so that none shares a plane: box face at -0.03, panel at -0.04, disc
    // at -0.05, emblem from -0.052.
    front.Panel({0, -0.24f, -0.04f}, {0.98f, 0.48f}, green)
        .Add(Facing(
            Shape().Lathe({}, 14, {{0.21f, 0.04f, pale}, {0.2f, 0.05f, pale}, {0, 0.05f, {}}})))
        .Add(FishEmblem(dark), Placed({0, 0, -0.052f}, 0, vec3(0.16f)));
    for (float x : {-0.36f, 0.36f}) front.Panel({x, -0.05f, -0.05f}, {0.1f, 0.1f}, pale);
    return Shape().Add(TwoFaced(front).Box({0, -0.3f, 0}, {1.1f, 0.6f, 0.06f}, dark),
                       Tilted({0, 0, 1}, 14));
}

Shape Crystal() {
    const vec3 violet = Rgb(0xa55cf5);
    Shape crystal;
    crystal.Lathe({}, 6,
                  {{0, -0.55f, violet * 0.85f},
                   {0.28f, -0.24f, violet},
                   {0.34f, 0.2f, Rgb(0xd9aaff)},
                   {0, 0.55f, {}}});
    return Shape().Add(crystal.ShadeBelow(-0.5f, 0.3f, 0.75f), Tilted({0, 0, 1}, -14));
}

Shape Pearl() {
    constexpr int bands = 10;
    std::vector<Hoop> hoops;
    for (int band = 0; band <= bands; ++band) {
        const vec2 at = OnCircle(band * fullTurn / 2 / bands) * 0.42f;
        // Hoops climb from pole to pole. The radius is set to exactly 0 at both ends, because the
        // sine of a rounded half turn is not quite 0.
        hoops.push_back({band % bands ? at.y : 0, -at.x, {}});
    }
    Shape pearl;
    for (Facet& facet : pearl.Lathe({}, 16, hoops).facets) {
        for (int corner = 0; corner < 3; ++corner) {
            facet.colours[corner] = Ramp({Rgb(0xb9a8e0), Rgb(0xdcb8cc), Rgb(0xd8d0d4)},
                                         0.55f + facet.corners[corner].y);
        }
    }
    return pearl;
}

Shape Star() {
    const auto rim = [](int step) {
        // Even steps are points and odd ones notches; swapping x and y below makes step 0 point
        // straight up.
        const vec2 at = OnCircle(step * fullTurn / 10) * (step % 2 ? 0.28f : 0.55f);
        return vec3(at.y, at.x, 0);
    };
    Shape front;
    for (int step = 0; step < 10; ++step) {
        front.Triangle({0, 0, -0.19f}, rim(step), rim(step + 1),
                       Rgb(step % 2 ? 0xffd83a : 0xffbe14));
    }
    return TwoFaced(front);
}

Shape Coin() {
    const vec3 bright = Rgb(0xffd640), deep = Rgb(0xeb9c08);
    Shape face;
    face.Lathe({}, 18,
               {{0.48f, 0, deep},
                {0.48f, 0.05f, bright},
                {0.45f, 0.08f, bright},
                {0.39f, 0.08f, deep * 0.85f},
                {0.36f, 0.045f, deep},
                {0, 0.045f, {}}});
    return TwoFaced(
        Facing(face).Add(FishEmblem(Rgb(0xffe370)), Placed({0, 0, -0.047f}, 0, vec3(0.28f))));
}

Shape Log() {
    const vec3 bark = Rgb(0x9a6234), sap = Rgb(0xf3cf92), ring = Rgb(0xd49f5c);
    Shape half;
    half.Lathe({}, 10,
               {{0.25f, 0, bark},
                {0.24f, 0.44f, bark * 0.8f},
                {0.2f, 0.47f, sap},
                {0.14f, 0.47f, ring},
                {0.11f, 0.47f, sap},
                {0.05f, 0.47f, ring},
                {0, 0.47f, {}}});
    Shape twig;
    twig.Lathe({}, 6, {{0.09f, 0, bark}, {0.06f, 0.42f, sap}, {0, 0.42f, {}}});
    // The twig joins after the doubling, so there is just one. Its base is hidden inside the
    // trunk, and the turn by 55 applies before the tilt by -18.
    return Shape().Add(TwoFaced(Facing(half)).Add(twig, Tilted({1, 0, 0}, 25)),
                       Tilted({0, 0, 1}, -18) * Placed({}, 55));
}

Model Token(const Shape& shape, float creaseDegrees, float gloss) {
    Model model;
    model.AddMaterial({.name = "token",
                       .emissive = vec3(0.1f),
                       .extras = fmt::format(R"({{"shader":"lit","gloss":{}}})", gloss)});
    model.AddNode({.name = "model", .mesh = Smoothed(shape, creaseDegrees)});
    return model;
}

}  // namespace

std::map<std::string, Model> BuildTokens() {
    // Crease angles are matched to the shapes: the pearl's neighbouring facets differ by roughly
    // 20 degrees, well under 60, so it looks round. The coin's 18 sides differ by 20, under 25,
    // while its 45 degree bevel stays sharp. An angle of 5 keeps the others faceted.
    return {{"bucks", Token(Banknote(), 5, 0.15f)}, {"crystals", Token(Crystal(), 5, 0.7f)},
            {"pearls", Token(Pearl(), 60, 0.9f)},   {"stars", Token(Star(), 5, 0.5f)},
            {"gold", Token(Coin(), 25, 0.5f)},      {"wood", Token(Log(), 5, 0.1f)}};
}

}  // namespace brinvale::bake
