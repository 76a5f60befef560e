/*
 * Models plants, stones and small creatures out of a few facets each, at about unit size, for the
 * placing code to scale and turn. The makers take their colours from the statement and their
 * variety from the `Chance` they are handed. That `Chance` is shared by the copies of one
 * statement, so adding or removing a draw in a maker changes every later copy too. `NatureProps`
 * ties the makers to the words of a script.
 */
#include "bake/scenery/props.h"

namespace brinvale::bake {
namespace {

using glm::vec2;
using glm::vec3;

const vec3 bark = Rgb(0x7a5236);

// Lifts a point of the ground plan into space: its second coordinate becomes z.
vec3 OnGround(vec2 at, float height = 0) {
    return {at.x, height, at.y};
}

/// An arching, saw-edged leaf that grows along +x.
Shape Frond(float rise, float droop, vec3 colour) {
    constexpr int steps = 5;
    // The spine is a parabola that ends at `rise - droop`. With a droop of 0.85, a rise of 1 peaks
    // near 0.29 and ends at 0.15, while a rise of 0.3 ends at -0.55, below the crown.
    const auto spine = [&](float t) { return vec3(t, rise * t - droop * t * t, 0); };
    Shape frond;
    for (int step = 0; step < steps; ++step) {
        const float from = float(step) / steps, to = float(step + 1) / steps;
        // Half a sine wave, so the leaf swells and narrows again: 0.14 at the first step, 0.25 at
        // the third and 0.12 at the last.
        const float width = 0.08f + 0.17f * std::sin((from + 0.12f) * fullTurn / 2);
        for (float side : {-1.0f, 1.0f}) {
            const vec3 edge = spine(to - 0.03f) + vec3(0, -width * 0.8f, side * width);
            // Each piece starts a little before its own step so that it overlaps the one behind;
            // the clamp keeps the first from starting behind the root.
            frond.Leaf(spine(std::max(from - 0.08f, 0.0f)), spine(to), edge,
                       colour * (0.88f + 0.24f * to));
        }
    }
    return frond;
}

Shape Palm(const Statement& statement, Chance& chance) {
    // The fallback is drawn even when the statement gives a lean, so setting one does not shift
    // the draws that follow.
    const float lean = statement.Number("lean", chance.Between(0.08f, 0.3f));
    std::vector<Joint> trunk;
    for (int joint = 0; joint <= 6; ++joint) {
        const float t = joint / 6.0f;
        // The sideways curve is steepest at the foot and upright at the top, where it reaches the
        // full `lean`. The foot lies 0.04 below the ground.
        trunk.push_back({{lean * t * (2 - t), t * 0.9f - 0.04f, 0},
                         0.034f - 0.016f * t,
                         Rgb(joint % 2 ? 0xb98c5c : 0xa07649)});
    }
    Shape palm;
    palm.Tube(5, trunk);
    const vec3 crown = trunk.back().centre;
    for (int leaf = 0; leaf < 11; ++leaf) {
        // Odd leaves rise and even ones hang, which gives the crown two tiers. Steps of 33 degrees
        // spread the eleven leaves once around the trunk.
        const float rise = leaf % 2 ? chance.Between(0.75f, 1.15f) : chance.Between(0.15f, 0.5f);
        palm.Add(Frond(rise, 0.85f, chance.Tint(statement.Colours("colours"))),
                 Placed(crown, leaf * 33 + chance.Around(8), vec3(0.42f)));
    }
    return palm.Lump(crown - vec3(0, 0.04f, 0), vec3(0.045f), Rgb(0x6b4a26), chance);
}

/// A conifer of `tiers` cones; those far away need only one.
Shape Pine(const Statement& statement, Chance& chance) {
    const int tiers = static_cast<int>(statement.Number("tiers", 1));
    const vec3 colour = chance.Tint(statement.Colours("colours"));
    const float girth = chance.Between(0.2f, 0.25f);
    // A lone cone needs no trunk. Its foot lies 0.1 below the ground, so that a slope does not
    // uncover its rim.
    if (tiers == 1) {
        return Shape()
            .Lathe({}, 5, {{girth * 1.2f, -0.1f, colour}, {0, 1, colour}})
            .ShadeBelow(0, 1, 0.68f);
    }
    Shape pine;
    pine.Pole({0, -0.1f, 0}, {0, 0.2f, 0}, 0.03f, bark * 0.8f);
    for (int tier = 0; tier < tiers; ++tier) {
        const float t = float(tier) / tiers;
        // Cones overlap so that no gap shows between tiers. With four tiers the first spans 0.13
        // to 0.52 and the second starts at 0.33; the last would end at 1.12 and is cut to 1.05.
        const float low = 0.13f + 0.8f * t, high = std::min(low + 1.55f / tiers, 1.05f);
        Shape cone;
        cone.Lathe({}, tiers > 3 ? 7 : 5,
                   {{girth * (1 - 0.72f * t), low, colour * (1 + 0.2f * t)}, {0, high, colour}});
        pine.Add(cone.ShadeBelow(high, low, 0.66f), Placed({}, chance.Between(0, 90)));
    }
    return pine;
}

Shape Tree(const Statement& statement, Chance& chance) {
    const vec3 colour = chance.Tint(statement.Colours("colours"));
    const vec3 wood = statement.Colour("trunk", bark);
    Shape crown;
    crown.Lump({0, 0.7f, 0}, {0.27f, 0.3f, 0.27f}, colour * 1.04f, chance,
               statement.Number("fine", 0) > 0);
    // The boughs stand a quarter turn apart, each shifted by up to 0.4 radians, and reach into the
    // main lump from below.
    for (int bough = 0; bough < 4; ++bough) {
        const vec2 out = OnCircle(bough * fullTurn / 4 + chance.Around(0.4f)) * 0.2f;
        const float height = chance.Between(0.42f, 0.6f);
        crown.Lump(OnGround(out, height), vec3(chance.Between(0.16f, 0.21f)), colour, chance);
    }
    // The shading comes before the trunk is added, so that it falls on the crown alone. The trunk
    // ends at 0.5, inside the main lump, which begins at about 0.4.
    return crown.ShadeBelow(0.25f, 0.8f, 0.76f)
        .Tube(5, {{{0, -0.08f, 0}, 0.045f, wood}, {{0.02f, 0.5f, 0}, 0.025f, wood}});
}

/// Also serves for a distant tree.
Shape Bush(const Statement& statement, Chance& chance) {
    // The lump is centred at 0.4 with a radius of 0.6, so it reaches from about -0.2 to 1 and
    // stays rooted on uneven ground.
    const vec3 colour = chance.Tint(statement.Colours("colours"));
    return Shape()
        .Lump({0, 0.4f, 0}, {0.58f, 0.6f, 0.58f}, colour, chance)
        .ShadeBelow(0, 0.85f, 0.72f);
}

Shape Rock(const Statement& statement, Chance& chance) {
    const vec3 colour = chance.Tint(statement.Colours("colours"));
    // Braces fix the order of the two draws from left to right; a call with parentheses would
    // leave it open.
    const vec3 radii{chance.Between(0.6f, 0.85f), chance.Between(0.45f, 0.65f), 0.6f};
    return Shape()
        .Lump({0, 0.12f, 0}, radii, colour, chance, statement.Number("fine", 0) > 0)
        .ShadeBelow(0, 0.4f, 0.72f);
}

/// A tuft of blades, some of them with a bulrush when `heads` gives its colour.
Shape Grass(const Statement& statement, Chance& chance) {
    Shape tuft;
    for (int blade = 0; blade < 7; ++blade) {
        // One draw sets both ends of a blade. The tip lies about three times as far out as the
        // root, so the tuft fans outwards.
        const vec2 out = chance.InDisc();
        const vec3 root = OnGround(out * 0.12f);
        const vec3 tip = OnGround(out * 0.38f, chance.Between(0.55f, 1));
        const vec3 side(statement.Has("heads") ? 0.028f : 0.09f, 0, 0);
        tuft.Leaf(root - side, tip, root + side, chance.Tint(statement.Colours("colours")));
        // The first two blades carry a head, a short pole from 72% to 90% of the way up the blade.
        // Blades of such a tuft are also less than a third as wide.
        if (statement.Has("heads") && blade < 2) {
            tuft.Pole(glm::mix(root, tip, 0.72f), glm::mix(root, tip, 0.9f), 0.022f,
                      statement.Colour("heads"), 5);
        }
    }
    return tuft.ShadeBelow(0, 0.7f, 0.7f);
}

Shape Flower(const Statement& statement, Chance& chance) {
    const vec3 colour = chance.Tint(statement.Colours("colours"));
    Shape flower;
    for (int petal = 0; petal < 6; ++petal) {
        // `turn` counts in petals: 0.42 is about 25 degrees to either side of the petal's middle,
        // which leaves some 10 degrees between neighbours. Heights grow outwards, so the flower
        // forms a cup.
        const auto at = [&](float turn, float out, float height) {
            return OnGround(OnCircle((petal + turn) * fullTurn / 6) * out, height);
        };
        flower.Quad({0, 0.2f, 0}, at(0.42f, 0.32f, 0.3f), at(0, 0.55f, 0.45f),
                    at(-0.42f, 0.32f, 0.3f), colour);
    }
    return flower.Lathe({}, 4, {{0.16f, 0.27f, Rgb(0xffc928)}, {0, 0.38f, {}}});
}

/// A floating leaf with a notch.
Shape LilyPad(const Statement& statement, Chance& chance) {
    const vec3 colour = chance.Tint(statement.Colours("colours"));
    const float height = chance.Between(0.02f, 0.07f);
    // Ten steps of 0.58 radians cover 5.8 of the 6.28 in a full circle, and the remaining 28
    // degrees or so are the notch. A fuller step would close it.
    const auto rim = [&](int step) { return OnGround(OnCircle(step * 0.58f) * 0.5f, height); };
    Shape pad;
    for (int step = 0; step < 10; ++step) {
        // Taking the later rim point first makes the cross product of the triangle's edges point
        // up. `Starfish` keeps the same order.
        pad.Triangle({0, height, 0}, rim(step + 1), rim(step), colour * (step % 2 ? 1 : 0.96f));
    }
    return pad;
}

Shape Starfish(const Statement& statement, Chance& chance) {
    const vec3 colour = chance.Tint(statement.Colours("colours"));
    // Even steps are the tips of the arms and odd ones the hollows between them, which makes five
    // arms. Step 10 falls on step 0 again and closes the star.
    const auto rim = [](int step) {
        return OnGround(OnCircle(step * fullTurn / 10) * (step % 2 ? 0.19f : 0.5f));
    };
    Shape star;
    for (int step = 0; step < 10; ++step) {
        star.Triangle({0, 0.14f, 0}, rim(step + 1), rim(step), colour);
    }
    return star;
}

Shape FallenLeaf(const Statement& statement, Chance& chance) {
    const vec3 colour = chance.Tint(statement.Colours("colours"));
    // The two halves share the midrib and rise to either side of it; the darker second half makes
    // the fold visible.
    return Shape()
        .Quad({-0.35f, 0.05f, 0}, {-0.22f, 0.12f, 0.24f}, {0.1f, 0.12f, 0.24f}, {0.5f, 0.1f, 0},
              colour)
        .Quad({0.5f, 0.1f, 0}, {0.1f, 0.12f, -0.24f}, {-0.22f, 0.12f, -0.24f}, {-0.35f, 0.05f, 0},
              colour * 0.85f)
        .Pole({-0.58f, 0.1f, 0.04f}, {-0.3f, 0.05f, 0}, 0.025f, bark, 3);
}

/// Branching fingers on a common foot.
Shape Coral(const Statement& statement, Chance& chance) {
    const vec3 colour = chance.Tint(statement.Colours("colours"));
    Shape coral;
    for (int finger = 0; finger < 11; ++finger) {
        const vec2 out = chance.InDisc() * 0.6f;
        const vec3 tip = OnGround(out, chance.Between(0.4f, 0.7f));
        // A finger runs outwards first and then up: it has covered three quarters of its reach at
        // a height of 0.2. The last ring has no radius and closes the tip.
        coral.Tube(5, {{{}, 0.08f, colour * 0.7f},
                       {OnGround(out * 0.75f, 0.2f), 0.07f, colour},
                       {tip, 0.06f, colour * 1.2f},
                       {tip * 1.1f, 0, {}}});
    }
    return coral;
}

Shape Bird(const Statement& statement, Chance& chance) {
    const float flap = chance.Between(0.05f, 0.3f);
    const vec3 colour = statement.Colour("colours");
    Shape bird;
    for (float side : {-1.0f, 1.0f}) {
        // `flap` sets the height of the wrist, and the wing tip lies at 0.7 of it, so the wings
        // bend down towards their ends.
        const vec3 wrist(side * 0.22f, flap, 0), below = wrist - vec3(0, 0.09f, 0);
        bird.Leaf({0, 0.03f, 0}, wrist, below, colour)
            .Leaf({0, 0.03f, 0}, below, {0, -0.08f, 0}, colour);
        bird.Leaf(wrist, {side * 0.55f, flap * 0.7f, 0}, below, colour);
    }
    return Shape().Add(bird.Glow(), Tilted({0, 0, 1}, chance.Around(20)));
}

}  // namespace

// These words must differ from those of the other catalogues, because `Furnish` merges them and
// keeps the first maker of a word.
PropCatalogue NatureProps() {
    return {{"palm", Palm},         {"pine", Pine},   {"tree", Tree},
            {"bush", Bush},         {"rock", Rock},   {"grass", Grass},
            {"flower", Flower},     {"bird", Bird},   {"lily_pad", LilyPad},
            {"starfish", Starfish}, {"coral", Coral}, {"fallen_leaf", FallenLeaf}};
}

}  // namespace brinvale::bake
