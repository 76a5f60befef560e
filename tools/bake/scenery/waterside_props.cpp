/*
 * Builds models from simple solids chained onto a Shape and lists them by name in a catalogue.
 * Colours come from the statement, as does the jetty's size. The jetty and the fence alone draw on
 * chance, so the other models come out the same for the same statement. The three boats share one
 * hull, which each colours in its own way and the ferry also flattens.
 */
#include "bake/scenery/props.h"

namespace brinvale::bake {
namespace {

using glm::vec2;
using glm::vec3;

const vec3 rope = Rgb(0xe8d3a0);
const vec3 white = Rgb(0xfaf7f0);
const vec3 iron = Rgb(0x39404d);

// Each ring of the profile gives a radius, a height and a colour, from the foot up. The rope's
// rings are measured down from the top, so it keeps its place on a post of any height; `height`
// must exceed 0.36 for the rings to stay in rising order. The jetty's posts of 1.62 carry the rope
// from 1.26 to 1.44.
Shape MooringPost(vec3 wood, float height) {
    return Shape()
        .Lathe({}, 9,
               {{0.17f, 0, wood},
                {0.17f, height - 0.36f, rope * 0.8f},
                {0.2f, height - 0.32f, rope},
                {0.18f, height - 0.27f, rope * 0.85f},
                {0.2f, height - 0.22f, rope},
                {0.17f, height - 0.18f, wood},
                {0.17f, height - 0.04f, wood * 1.15f},
                {0.13f, height, wood * 1.35f},
                {0, height, {}}})
        .ShadeBelow(0, height, 0.55f);
}

/// Planks on posts, in world units: the far end lies at the origin and the deck 1 above the water.
Shape Jetty(const Statement& statement, Chance& chance) {
    // Planks are laid every 0.42 but are 0.39 deep, which leaves gaps of 0.03.
    constexpr float pitch = 0.42f, deck = 1;
    const float width = statement.Number("width"), length = statement.Number("length");
    const std::vector<vec3> woods = statement.Colours("colours");
    Shape jetty;
    // A dark beam under the whole deck shows through the gaps. It spans heights 0.7 to 0.9, so its
    // top meets the planks' undersides, and it stops 0.15 short of the deck's edge on either side.
    jetty.Box({0, deck - 0.3f, -length / 2}, {width - 0.3f, 0.2f, length}, woods[0] * 0.35f);
    // Runs from the far end towards -z, the side of an eye that looks along +z. A length of 4
    // takes ten planks, the last at z = -3.78.
    for (float z = 0; z > -length; z -= pitch) {
        const vec3 wood = chance.Tint(woods);
        const float x = chance.Around(0.05f);
        // The panel is the plank's darker front edge. It stands at z - 0.21, just ahead of the
        // box's own face at z - 0.195, so the two don't coincide.
        jetty.Box({x, deck - 0.1f, z}, {width, 0.1f, pitch - 0.03f}, wood)
            .Panel({x, deck - 0.1f, z - pitch / 2}, {width, 0.09f}, wood * 0.55f);
        for (float side : {-1.0f, 1.0f}) {
            jetty.Lathe({side * (width / 2 - 0.25f), deck, z}, 5,
                        {{0.025f, 0, wood * 0.55f}, {0, 0.015f, {}}});
            // A streak of grain.
            const vec3 start{x + chance.Around(width / 2 - 0.5f), deck + 0.01f, z + side * 0.09f};
            // `side` flips both the ends and the middle point, which turns the triangle by half a
            // turn instead of mirroring it. Both streaks therefore keep the same winding and face
            // the same way.
            jetty.Triangle(start - vec3(0.45f * side, 0, 0), start + vec3(0, 0, 0.028f * side),
                           start + vec3(0.45f * side, 0, 0), wood * 0.86f);
        }
    }
    // Pairs of posts start 0.15 from the far end and stand 2.9 apart: a length of 6 gets three
    // pairs, at -0.15, -3.05 and -5.95. They rise from the water, not from the deck.
    for (float z = -0.15f; z > -length; z -= 2.9f) {
        for (float x : {-width / 2, width / 2}) {
            jetty.Add(MooringPost(woods[0] * 0.8f, deck + 0.62f), Placed({x, 0, z}));
        }
    }
    return jetty;
}

Shape Bucket(const Statement& statement, Chance&) {
    const vec3 paint = statement.Colour("colours");
    std::vector<Joint> handle;
    for (int step = 0; step <= 8; ++step) {
        // Eight steps of a sixteenth turn make half a circle, with the rim's radius of 0.53 so
        // that the ends meet the rim. Scaling arc.y by 0.7 in both height and depth leans the
        // handle over by 45 degrees and keeps it nearly round, as 0.7 times the root of 2 is about
        // 0.99.
        const vec2 arc = OnCircle(step * fullTurn / 16) * 0.53f;
        handle.push_back({{arc.x, 0.92f + arc.y * 0.7f, arc.y * 0.7f}, 0.03f, iron * 2.0f});
    }
    // The profile climbs the outside, turns over the rim at height 1 and goes down inside to 0.7,
    // where a flat blue disc closes it as the water.
    return Shape()
        .Lathe({}, 12,
               {{0.38f, 0, paint},
                {0.49f, 0.9f, white},
                {0.53f, 0.92f, white},
                {0.52f, 1, white},
                {0.47f, 1, paint * 0.7f},
                {0.44f, 0.7f, Rgb(0x4fb4d8)},
                {0, 0.7f, {}}})
        .Tube(4, handle)
        .ShadeBelow(0, 0.7f, 0.7f);
}

/// Lies flat.
Shape LifeRing(const Statement& statement, Chance&) {
    std::vector<Joint> joints;
    // The circle closes at step 16; step 17 laps the tube over its own first segment.
    for (int step = 0; step <= 17; ++step) {
        const vec2 around = OnCircle(step * fullTurn / 16) * 0.38f;
        // Colours change every two steps, which makes four painted and four white bands. Steps 16
        // and 17 get the paint again, like steps 0 and 1 that they cover.
        joints.push_back({{around.x, 0.11f, around.y},
                          0.125f,
                          step / 2 % 2 ? white : statement.Colour("colours")});
    }
    return Shape().Tube(6, joints).ShadeBelow(0, 0.2f, 0.7f);
}

Shape Lantern(const Statement& statement, Chance&) {
    Shape lantern;
    // Glow is called while the shape holds nothing but the coloured body; the iron foot and roof
    // join afterwards. Keep that order.
    lantern
        .Lathe({}, 6,
               {{0.2f, 0.12f, statement.Colour("colours")},
                {0.28f, 0.4f, statement.Colour("colours") * 1.15f},
                {0.24f, 0.7f, {}}})
        .Glow();
    return lantern.Lathe({}, 6, {{0.26f, 0, iron}, {0.26f, 0.12f, iron}, {0, 0.12f, {}}})
        .Lathe({}, 6, {{0.29f, 0.7f, iron}, {0.07f, 0.88f, iron}, {0.06f, 1, iron}, {0, 1, {}}});
}

// The float is widest a little above its base, and the thin iron neck swells again into a painted
// top at height 0.9.
Shape Buoy(const Statement& statement, Chance&) {
    const vec3 paint = statement.Colour("colours");
    return Shape().Lathe({}, 8,
                         {{0.3f, 0, paint},
                          {0.34f, 0.14f, paint},
                          {0.17f, 0.24f, white},
                          {0.12f, 0.52f, paint},
                          {0.07f, 0.8f, iron},
                          {0.11f, 0.9f, paint},
                          {0, 1, {}}});
}

/// An open hull that points along +x.
Shape Hull(vec3 paint, vec3 trim) {
    const auto outline = [](float length, float beam, float height) {
        std::vector<vec3> loop;
        for (vec2 point : {vec2(1, 0),
                           {0.6f, 0.7f},
                           {0, 1},
                           {-0.6f, 0.92f},
                           {-0.95f, 0.6f},
                           {-0.95f, -0.6f},
                           {-0.6f, -0.92f},
                           {0, -1},
                           {0.6f, -0.7f}}) {
            // Lifts the bow and leaves everything from the middle to the stern level: the factor
            // is 1.4 at the bow and 1.144 at 0.6. A rim at height 0.12 thus reaches 0.168 in
            // front.
            const float sheer = 1 + 0.4f * point.x * std::max(point.x, 0.0f);
            loop.emplace_back(point.x * length, height * sheer, point.y * beam);
        }
        return loop;
    };
    const vec3 wood = Rgb(0xc08d55);
    // Six outlines bound five strips, one colour for each: up the outside, the trim and the flat
    // rim, then down the inside and across the floor to the middle. The outlines share the same
    // nine points in the same order, so neighbours can be joined point by point.
    return Shape()
        .Skin({outline(0.42f, 0.12f, 0), outline(0.49f, 0.165f, 0.09f), outline(0.5f, 0.17f, 0.12f),
               outline(0.47f, 0.148f, 0.12f), outline(0.4f, 0.11f, 0.02f), outline(0, 0, 0.02f)},
              {paint, trim, trim, wood * 0.85f, wood * 0.7f})
        .Box({0.1f, 0.075f, 0}, {0.07f, 0.015f, 0.27f}, wood * 1.15f)
        .Box({-0.22f, 0.075f, 0}, {0.07f, 0.015f, 0.27f}, wood * 1.15f);
}

Shape RowingBoat(const Statement& statement, Chance&) {
    return Hull(statement.Colour("colours"), white);
}

Shape SailingBoat(const Statement& statement, Chance&) {
    Shape sails;
    // The sails are a shape of their own so that Glow doesn't touch the hull or the mast. The mast
    // stands at x = 0.07, between the white sail behind it and the coloured one in front.
    sails.Leaf({0.05f, 0.22f, 0}, {0.05f, 1.2f, 0}, {-0.48f, 0.24f, -0.1f}, white)
        .Leaf({0.09f, 0.2f, -0.06f}, {0.08f, 1.05f, 0}, {0.5f, 0.2f, 0},
              statement.Colour("colours"));
    return Hull(white, statement.Colour("colours"))
        .Pole({0.07f, 0, 0}, {0.07f, 1.25f, 0}, 0.014f, Rgb(0x8a6240))
        .Add(sails.Glow());
}

/// A passenger boat with a row of windows in the colour `lights`.
Shape Ferry(const Statement& statement, Chance&) {
    Shape windows;
    for (int window = -3; window <= 3; ++window) {
        // Seven windows are centred on the cabin's own middle at x = -0.05. The cabin's wall is at
        // z = -0.09, and the panels stand 0.003 in front of it so that they aren't hidden.
        windows.Panel({window * 0.082f - 0.05f, 0.115f, -0.093f}, {0.06f, 0.055f},
                      statement.Colour("lights"));
    }
    const vec3 paint = statement.Colour("colours");
    return Shape()
        .Add(Hull(white, paint), Placed({}, 0, {1, 0.7f, 0.75f}))
        .Box({-0.05f, 0.05f, 0}, {0.62f, 0.14f, 0.18f}, white)
        .Box({-0.05f, 0.19f, 0}, {0.7f, 0.025f, 0.22f}, paint)
        .Add(windows.Glow());
}

/// Runs along x.
Shape Fence(const Statement& statement, Chance& chance) {
    const vec3 wood = statement.Colour("colours");
    Shape fence;
    for (int post = -2; post <= 2; ++post) {
        fence.Box({post * 0.25f, 0, 0}, {0.035f, 0.2f + chance.Around(0.01f), 0.035f}, wood);
    }
    // The rails are thinner than the posts, 0.018 against 0.035, so the posts stand out on both
    // sides. At 1.06 long they reach just past the outer posts at -0.5 and 0.5.
    for (float height : {0.06f, 0.14f})
        fence.Box({0, height, 0}, {1.06f, 0.028f, 0.018f}, wood * 0.92f);
    return fence;
}

}  // namespace

// Every builder has the same parameters so that it fits this table, even where it ignores
// `chance`. MooringPost and Hull are parts of other models and have no entry.
PropCatalogue WatersideProps() {
    return {{"jetty", Jetty}, {"bucket", Bucket},          {"life_ring", LifeRing},
            {"buoy", Buoy},   {"rowing_boat", RowingBoat}, {"sailing_boat", SailingBoat},
            {"ferry", Ferry}, {"lantern", Lantern},        {"fence", Fence}};
}

}  // namespace brinvale::bake
