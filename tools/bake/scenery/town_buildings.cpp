/*
 * Models six town buildings and the scaffold from boxes, poles, lathes and lumps. Each building
 * function loops over looks 0 to 2 and fills a fresh shape for each, so a later look repeats the
 * basic pieces and adds more under tests of `look`. Whatever moves or is switched by the game goes
 * into `parts` instead, tied to one look or shared by all. The ground is y = 0 and the front is
 * -z, so details on a front wall sit a few hundredths further towards -z than the wall they cover.
 * TownBuildings gathers the results in a list.
 */
#include "bake/scenery/town_buildings.h"

#include <algorithm>

#include "bake/scenery/architecture.h"

namespace brinvale::bake {
namespace {

using glm::vec2;
using glm::vec3;
using Motion = BuildingPart::Motion;

// These colours are shared by the buildings below, so a change here shows on several of them.
// Darker shades are made on the spot by scaling, such as `stone * 0.85f` for a chimney cap or
// `darkTimber * 0.6f` for the sawmill's doorway.
const vec3 cream = Rgb(0xfbeed2), white = Rgb(0xfdf9f0), labWhite = Rgb(0xf2f6f8);
const vec3 brick = Rgb(0xd9553f), darkRed = Rgb(0xa83a2c), blue = Rgb(0x2d9cdb);
const vec3 navy = Rgb(0x12324a), timber = Rgb(0xa8723f), darkTimber = Rgb(0x6e4a2c);
const vec3 stone = Rgb(0xb9b1a5), leaf = Rgb(0x4cb43a), gold = Rgb(0xf4b201);
const vec3 pane = Rgb(0x8cc9e6), warmLight = Rgb(0xffd98f), bark = Rgb(0x8a5a34);
const vec3 cut = Rgb(0xe9c48a), steel = Rgb(0xc3ccd4);

Shape Pane(vec3 at, float width) {
    // The scale is the same on all three axes, so a wider window is also taller and deeper. A
    // width of 0.95 scales the model by about 5.6.
    return Shape().Add(Window(pane), Placed(at, 0, vec3(width / 0.17f)));
}

/// Seen from both sides, like cloth.
Shape Sheet(vec3 a, vec3 b, vec3 c, vec3 d, vec3 colour) {
    // The second quad takes the same corners in reverse order, which turns its normal round. With
    // one quad alone the cloth would vanish from behind, because Vista::Draw skips facets that
    // face away from the eye.
    return Shape().Quad(a, b, c, d, colour).Quad(a, d, c, b, colour);
}

/// A log along `from` to `to` with its cut ends showing.
Shape Log(vec3 from, vec3 to, float radius) {
    constexpr int sides = 7;
    Shape log;
    log.Pole(from, to, radius, bark, sides);
    // The two ends must differ, since a log of no length has no direction to normalise.
    const vec3 along = glm::normalize(to - from);
    // `across` and `other` span the plane of the cut ends. The helper axis is y unless the log
    // itself stands nearly upright; then x is used, because the cross product of two almost
    // parallel vectors is close to zero and can't be normalised reliably.
    const vec3 across =
        glm::normalize(glm::cross(along, std::abs(along.y) > 0.9f ? vec3(1, 0, 0) : vec3(0, 1, 0)));
    const vec3 other = glm::cross(along, across);
    for (const auto& [end, facing] : {std::pair{from, -1.0f}, std::pair{to, 1.0f}}) {
        for (int side = 0; side < sides; ++side) {
            const auto rim = [&](int step) {
                const vec2 around = OnCircle((step + 0.5f) * fullTurn / sides) * radius;
                return end + across * around.x + other * around.y;
            };
            // The two rim points swap places at the `from` end, so that both discs face outwards
            // from the log. Without the swap one of them would face into the wood and be skipped
            // when drawn.
            if (facing < 0)
                log.Triangle(end, rim(side + 1), rim(side), cut);
            else
                log.Triangle(end, rim(side), rim(side + 1), cut);
        }
    }
    return log;
}

/// Logs lying along z in a pile, their ends to the camera.
Shape LogPile(vec3 at, int bottomRow, float length, float radius = 0.32f) {
    Shape pile;
    // Each row holds one log less than the row below, so a bottom row of 3 gives 3 + 2 + 1 = 6
    // logs, and a bottom row of 0 gives an empty shape.
    for (int row = 0; row < bottomRow; ++row) {
        for (int log = 0; log < bottomRow - row; ++log) {
            // Centres the row on `at`. Three logs of radius 0.3 lie at x = -0.615, 0 and 0.615, a
            // little more than a diameter apart so that neighbours don't cut into each other.
            const float x = (log - (bottomRow - row - 1) / 2.0f) * radius * 2.05f;
            // A row rises by 1.75 radii and not by 2, because its logs settle into the gaps of the
            // row below. Half a step sideways and this rise put touching centres about 2.03 radii
            // apart, just clear of each other.
            const vec3 foot = at + vec3(x, radius + row * radius * 1.75f, 0);
            pile.Add(Log(foot - vec3(0, 0, length / 2), foot + vec3(0, 0, length / 2), radius));
        }
    }
    return pile;
}

Shape Posts(vec2 half, float height, float radius, vec3 colour) {
    // `half` holds half the spacing along x and z, and the posts start at y = 0. Callers that need
    // them on a floor move the whole set with Placed.
    Shape posts;
    for (float x : {-half.x, half.x}) {
        for (float z : {-half.y, half.y}) posts.Pole({x, 0, z}, {x, height, z}, radius, colour);
    }
    return posts;
}

/// A flower box under a window.
Shape FlowerBox(vec3 at, float width, Chance& chance) {
    Shape box;
    box.Box(at, {width, 0.22f, 0.3f}, darkTimber);
    // Plants start 0.12 in from the left end and follow every 0.22, so a box 1.1 wide gets five.
    // About four in ten are leaves, and the rest are split evenly between pink and yellow. The
    // bloom is drawn first even when a leaf replaces it.
    for (float x = -width / 2 + 0.12f; x < width / 2; x += 0.22f) {
        const vec3 bloom = chance.Happens(0.5f) ? Rgb(0xff8fb8) : Rgb(0xffe066);
        box.Lump(at + vec3(x, 0.3f, 0), vec3(0.13f), chance.Happens(0.4f) ? leaf : bloom, chance);
    }
    return box;
}

/// Walls with a band of colour at `band` (its foot and height) under a flat roof.
Shape FlatRoofed(vec3 size, vec3 walls, vec2 band, vec3 bandColour, vec3 roof) {
    // The walls begin 0.3 under the ground and are made 0.3 taller to match, so their top is still
    // at `size.y`. The band stands 0.03 proud of each wall, or the two surfaces would fight for
    // the same pixels. The roof slab runs from 0.1 below the wall top to 0.25 above it: walls 4.2
    // high give a roof surface at 4.45.
    return Shape()
        .Box({0, -0.3f, 0}, size + vec3(0, 0.3f, 0), walls)
        .Box({0, band.x, 0}, {size.x + 0.06f, band.y, size.z + 0.06f}, bandColour)
        .Box({0, size.y - 0.1f, 0}, {size.x + 0.4f, 0.35f, size.z + 0.4f}, roof);
}

Shape Puffs(int count, float size) {
    // The seed is fixed here, so a call with the same count and size draws from the same sequence.
    Chance chance(7);
    Shape smoke;
    for (int puff = 0; puff < count; ++puff) {
        // Puffs swell and drift sideways as they climb. At size 0.45 the first three have radii of
        // 0.27, 0.38 and 0.5, at heights of 0, 0.5 and 0.99.
        const float radius = size * (0.6f + 0.25f * puff);
        smoke.Lump({0.15f * puff, puff * size * 1.1f, 0}, vec3(radius), Rgb(0xf1f1ef), chance,
                   true);
    }
    return smoke;
}

/// A cottage: smoke from its chimney, then a porch, then a second storey.
TownBuilding Home() {
    TownBuilding home{.name = "home"};
    for (int look = 0; look < 3; ++look) {
        Chance chance(11);
        // Only the last look has the second storey. The chimney, flag and smoke are all placed
        // from `walls`, so they follow when this height changes; the upper windows and the white
        // band between the storeys use fixed heights.
        const float walls = look == 2 ? 5.4f : 3.3f;
        Shape& shape = home.looks[look];
        shape.Box({0, -0.3f, 0}, {5.4f, 0.55f, 4.4f}, stone)
            .Add(Gabled({5, walls, 4}, 2.3f, cream, brick))
            .Box({1.4f, walls, 0.8f}, {0.65f, 2.3f, 0.65f}, stone)
            .Box({1.4f, walls + 2.3f, 0.8f}, {0.8f, 0.2f, 0.8f}, stone * 0.85f)
            .Panel({0, 0, -2.02f}, {1.25f, 2.05f}, white)
            .Panel({0, 0, -2.04f}, {1.0f, 1.9f}, Rgb(0x4a8fc9))
            .Box({0.33f, 0.95f, -2.1f}, {0.1f, 0.1f, 0.1f}, gold);
        for (float x : {-1.55f, 1.55f}) shape.Add(Pane({x, 1.0f, -2.02f}, 1.0f));
        if (look == 2) {
            for (float x : {-1.55f, 0.0f, 1.55f}) shape.Add(Pane({x, 3.7f, -2.02f}, 0.95f));
            shape.Box({0, 3.15f, -2.02f}, {5.05f, 0.16f, 0.08f}, white);
            shape.Pole({-1.4f, walls + 1.9f, 0}, {-1.4f, walls + 3.0f, 0}, 0.04f, navy)
                .Box({-1.2f, walls + 2.75f, 0}, {0.45f, 0.2f, 0.04f}, gold);
        }
        if (look >= 1) {
            // The porch canopy is tilted about its own origin and then moved into place, as the
            // matrix on the right applies first. Both flower boxes take numbers from `chance`
            // before the bushes do, so from look 1 on the bushes get later numbers of the sequence
            // than in look 0.
            shape.Box({0, 0, -3.0f}, {5.6f, 0.22f, 1.9f}, timber)
                .Add(Posts({2.6f, 0.8f}, 2.4f, 0.09f, white), Placed({0, 0.2f, -3.0f}))
                .Add(Shape().Box({}, {1.9f, 0.14f, 1.1f}, darkRed),
                     Placed({0, 2.3f, -2.5f}) * Tilted({1, 0, 0}, -14))
                .Box({-1.7f, 0.22f, -3.3f}, {1.3f, 0.45f, 0.45f}, darkTimber)
                .Add(FlowerBox({-1.55f, 0.72f, -2.15f}, 1.1f, chance))
                .Add(FlowerBox({1.55f, 0.72f, -2.15f}, 1.1f, chance));
        }
        // Bushes run from the back left corner towards the front, three in the first look and five
        // in the last.
        for (int bush = 0; bush < 3 + look; ++bush) {
            shape.Lump({-2.9f + bush * 0.3f, 0.4f, 1.6f - bush * 1.1f}, vec3(0.55f), leaf, chance);
        }
        // The smoke needs one part per look because the chimney moves: it starts 0.3 above the
        // chimney cap, at y = 6.1 with walls of 3.3 and at 8.2 with walls of 5.4. All three parts
        // share the name, and `look` tells them apart.
        home.parts.push_back({.name = "smoke",
                              .shape = Puffs(3, 0.45f),
                              .at = {1.4f, walls + 2.8f, 0.8f},
                              .look = look,
                              .motion = Motion::Rises});
    }
    return home;
}

/// A diner: an awning, then a terrace, then a wing and a lit sign. Its doors close over the
/// doorway when no order is open.
TownBuilding Restaurant() {
    TownBuilding diner{.name = "restaurant"};
    for (int look = 0; look < 3; ++look) {
        Chance chance(12);
        Shape& shape = diner.looks[look];
        // The brick band begins at the sunk foot of the walls, so 1.3 of height shows as 1.0 above
        // the ground. The lit doorway is 0.01 in front of its white frame, and the moving doors
        // made after the loop go in front of both.
        shape.Add(FlatRoofed({7, 4.2f, 5}, white, {-0.3f, 1.3f}, brick, darkRed))
            .Box({0, 4.45f, 0.3f}, {6.6f, 0.12f, 4.2f}, Rgb(0xd8cfc0))
            .Panel({0, 0, -2.53f}, {1.8f, 2.35f}, white)
            .Add(Shape().Panel({0, 0, -2.54f}, {1.55f, 2.2f}, warmLight).Glow());
        for (float x : {-2.45f, 2.45f}) {
            shape.Panel({x, 0.95f, -2.53f}, {1.9f, 1.5f}, white)
                .Add(Shape().Panel({x, 1.02f, -2.54f}, {1.7f, 1.36f}, pane).Glow());
        }
        // The awning, in stripes.
        for (int stripe = 0; stripe < 10; ++stripe) {
            // Ten stripes of 0.7 cover the 7 units of the front wall from -3.5 to 3.5. A change of
            // the wall width needs a change here too.
            const float x0 = -3.5f + stripe * 0.7f, x1 = x0 + 0.7f;
            shape.Add(Sheet({x0, 2.95f, -2.55f}, {x1, 2.95f, -2.55f}, {x1, 2.35f, -3.7f},
                            {x0, 2.35f, -3.7f}, stripe % 2 ? white : brick));
        }
        for (float x : {-2.2f, 2.4f})
            shape.Box({x, 4.5f, 1.0f}, {1.1f, 0.6f, 0.9f}, steel)
                .Box({x, 5.1f, 1.0f}, {0.8f, 0.06f, 0.6f}, navy);
        // The sign: a fish on a plate.
        shape.Box({0, 4.4f, -2.2f}, {4.2f, 1.3f, 0.25f}, gold)
            .Lump({0, 5.05f, -2.4f}, {1.1f, 0.38f, 0.1f}, blue, chance)
            .Triangle({1.0f, 5.05f, -2.52f}, {1.55f, 5.4f, -2.52f}, {1.55f, 4.7f, -2.52f}, blue);
        if (look >= 1) {
            shape.Box({0, -0.1f, -4.6f}, {8.4f, 0.3f, 3.2f}, timber);
            for (float x : {-3.0f, 3.0f}) {
                // The terrace floor ends at y = 0.2, so the tables and stools stand at that
                // height. The parasol's hoops are measured from the ground instead. Its profile
                // leaves the axis at 2.2 and comes back to it at 2.9, which closes the underside
                // as well as the top.
                shape.Lathe({x, 0.2f, -4.8f}, 6, {{0.55f, 0.75f, white}, {0.55f, 0.8f, {}}})
                    .Pole({x, 0.2f, -4.8f}, {x, 2.6f, -4.8f}, 0.05f, white)
                    .Lathe({x, 0, -4.8f}, 8,
                           {{0, 2.2f, darkRed},
                            {1.3f, 2.2f, brick},
                            {0.05f, 2.85f, white},
                            {0, 2.9f, {}}});
                for (float side : {-0.8f, 0.8f}) {
                    shape.Box({x + side, 0.2f, -4.8f}, {0.35f, 0.45f, 0.35f}, darkTimber);
                }
            }
        }
        if (look == 2) {
            shape.Box({5.1f, -0.3f, 0.6f}, {3.2f, 3.4f, 3.8f}, cream)
                .Box({5.1f, 3.1f, 0.6f}, {3.5f, 0.35f, 4.1f}, darkRed)
                .Add(Pane({5.1f, 1.0f, -1.32f}, 1.4f));
            // Nine bulbs from x = -2 to 2 stand on the upper edge of the sign, which is at 4.4 +
            // 1.3 = 5.7.
            for (int bulb = 0; bulb < 9; ++bulb) {
                const float x = -2.0f + bulb * 0.5f;
                shape.Add(Shape().Box({x, 5.7f, -2.3f}, vec3(0.16f), warmLight).Glow());
            }
            shape.Pole({-4.2f, 0.2f, -6.1f}, {-4.2f, 2.8f, -6.1f}, 0.05f, darkTimber)
                .Pole({4.2f, 0.2f, -6.1f}, {4.2f, 2.8f, -6.1f}, 0.05f, darkTimber);
            for (int bulb = 0; bulb < 12; ++bulb) {
                // The string hangs in half a sine wave between the two posts. The first and last
                // bulbs are at about 2.7, and the middle ones drop by nearly 0.25.
                const float x = -4.2f + bulb * 0.76f, sag = 0.25f * std::sin(bulb / 11.0f * 3.14f);
                shape.Add(Shape().Box({x, 2.7f - sag, -6.1f}, vec3(0.14f), warmLight).Glow());
            }
        }
    }
    Shape doors;
    // Each leaf is 0.76 wide around x = 0.39, which leaves a slit of 0.02 in the middle and covers
    // nearly all of the 1.55 doorway. The factor 0.3 brings the handles close to that slit.
    for (float x : {-0.39f, 0.39f}) {
        doors.Panel({x, 0, 0}, {0.76f, 2.2f}, blue)
            .Panel({x, 1.2f, -0.01f}, {0.5f, 0.7f}, pane)
            .Box({x * 0.3f, 1.0f, -0.03f}, {0.08f, 0.08f, 0.06f}, gold);
    }
    // One pair serves every look, since the doorway doesn't move between them and `look` keeps its
    // default of -1. At z = -2.56 the doors hide the lit doorway at -2.54 whenever they are shown.
    diner.parts.push_back({.name = "doors", .shape = doors, .at = {0, 0, -2.56f}});
    return diner;
}

Shape Fish(vec3 colour, Chance& chance) {
    Shape fish;
    // The fish is modelled about its own middle with its head towards +x. Its eye is on the -z
    // side, the one turned to the camera, so a fish turned round would show no eye.
    fish.Lump({}, {0.26f, 0.16f, 0.08f}, colour, chance)
        .Leaf({-0.2f, 0, 0}, {-0.42f, 0.14f, 0}, {-0.42f, -0.14f, 0}, colour * 0.85f)
        .Box({0.14f, 0.03f, -0.075f}, vec3(0.045f), navy);
    return fish;
}

/// A glass tank on timber, with eight small fish in it and the fish counter over it.
TownBuilding FishTank() {
    TownBuilding tank{.name = "fish_tank", .labelled = true};
    const vec3 inside(4.6f, 2.2f, 2.4f);
    for (int look = 0; look < 3; ++look) {
        Chance chance(13);
        Shape& shape = tank.looks[look];
        const float lift = look == 2 ? 1.5f : 1.2f;
        // The coloured back panel is on the +z side, behind the water as the camera sees it. The
        // front has only its rails and corner posts, so the fish parts aren't hidden.
        shape.Add(Posts({2.2f, 1.1f}, lift, 0.16f, darkTimber))
            .Box({0, lift, 0}, {5.3f, 0.3f, 3.1f}, timber)
            .Box({0, lift + 0.3f, 0}, {inside.x, 0.22f, inside.z}, Rgb(0xcfe0b8))
            .Panel({0, lift + 0.3f, inside.z / 2}, {inside.x, inside.y}, Rgb(0x1f86b8))
            .Box({0, lift + 0.3f + inside.y, inside.z / 2}, {inside.x + 0.2f, 0.12f, 0.12f}, white)
            .Box({0, lift + 0.3f + inside.y, -inside.z / 2}, {inside.x + 0.2f, 0.12f, 0.12f},
                 white);
        for (float x : {-inside.x / 2, inside.x / 2}) {
            for (float z : {-inside.z / 2, inside.z / 2})
                shape.Box({x, lift + 0.3f, z}, {0.12f, inside.y, 0.12f}, white);
        }
        for (int weed = 0; weed < 5; ++weed) {
            // The weeds, then the stone, draw from `chance` in the same order in every look, so
            // they keep their forms as the tank is upgraded. New random pieces belong after them,
            // as the fish on the sign does.
            const float x = -1.9f + weed * 0.95f, height = chance.Between(0.6f, 1.3f);
            shape.Leaf({x - 0.15f, lift + 0.5f, 0.5f}, {x + 0.15f, lift + 0.5f, 0.5f},
                       {x + 0.1f, lift + 0.5f + height, 0.6f}, leaf);
        }
        shape.Lump({1.3f, lift + 0.6f, 0.4f}, {0.5f, 0.35f, 0.4f}, stone, chance)
            .Box({-2.8f, 0, -1.4f}, {0.7f, 0.6f, 0.7f}, darkTimber)
            .Lathe({-2.8f, 0.6f, -1.4f}, 8,
                   {{0.25f, 0, steel}, {0.3f, 0.5f, steel}, {0, 0.5f, {}}});
        if (look >= 1) {
            for (float x : {-3.0f, 3.0f}) {
                shape.Pole({x, 0, -1.6f}, {x, lift + 3.2f, -1.6f}, 0.07f, navy)
                    .Add(Shape().Box({x, lift + 3.2f, -1.6f}, vec3(0.36f), warmLight).Glow());
            }
            shape.Box({-2.8f, lift + 0.3f, 1.2f}, {0.5f, 2.6f, 0.5f}, steel)
                .Pole({-2.8f, lift + 2.9f, 1.2f}, {-1.9f, lift + 2.9f, 1.0f}, 0.08f, steel);
            // The rungs climb from 0.2 to 1.4 in steps of 0.4, between two rails that reach the
            // tank floor at `lift + 0.3`.
            for (int rung = 0; rung < 4; ++rung) {
                shape.Box({2.95f, rung * 0.4f + 0.2f, -1.0f}, {0.08f, 0.06f, 0.6f}, timber);
            }
            shape.Box({2.95f, 0, -1.3f}, {0.08f, lift + 0.3f, 0.08f}, timber)
                .Box({2.95f, 0, -0.7f}, {0.08f, lift + 0.3f, 0.08f}, timber);
        }
        if (look == 2) {
            shape.Box({0, lift + 2.6f, 1.3f}, {2.6f, 1.1f, 0.2f}, gold)
                .Add(Fish(blue, chance), Placed({0, lift + 3.15f, 1.15f}, 0, vec3(3)))
                .Box({0, lift + 0.3f + inside.y, 0}, {inside.x + 0.5f, 0.1f, 0.25f}, gold);
        }
    }
    const std::vector<vec3> colours = {Rgb(0xff8a3d), Rgb(0xffd23f), Rgb(0xff5a5a), Rgb(0xffffff)};
    Chance chance(14);
    // Fish hang in two rows of four, and integer division picks the row. Number 6 gets column 1
    // and row 1, so x = -0.6, y = 3.1 and z = -0.3. Odd numbers are raised by 0.15 to break up the
    // rows. Names count from 1, while the colour index wraps around the list, so fish 4 and 8 take
    // the first colour.
    for (int number = 1; number <= 8; ++number) {
        const vec3 at(-1.7f + (number - 1) % 4 * 1.1f, 2.3f + (number - 1) / 4 * 0.8f,
                      -0.3f + (number % 3) * 0.25f);
        tank.parts.push_back({.name = "fish_" + std::to_string(number),
                              .shape = Fish(colours[number % colours.size()], chance),
                              .at = at + vec3(0, 0.15f, 0) * float(number % 2)});
    }
    // These parts carry a name and a place but no shape. They form a grid of three by three whose
    // depth alternates: spot 5 is at x = 0, y = 2.8, z = 0.1, and spot 6 at x = 1.8, y = 2.8, z =
    // -0.5.
    for (int spot = 1; spot <= 9; ++spot) {
        tank.parts.push_back({.name = "swim_" + std::to_string(spot),
                              .at = {-1.8f + (spot - 1) % 3 * 1.8f, 2.1f + (spot - 1) / 3 * 0.7f,
                                     -0.5f + (spot % 2) * 0.6f}});
    }
    // The box reaches 0.03 beyond `inside` on each side, which keeps its faces within the
    // thickness of the corner posts. It is a separate part because `clear` applies to a whole
    // part, and the frame and fish must stay solid.
    Shape glass;
    glass.Box({0, 1.52f, 0}, inside + vec3(0.06f, -0.02f, 0.06f), Rgb(0x6fd0f5));
    tank.parts.push_back({.name = "glass", .shape = glass, .clear = true});
    return tank;
}

/// A white lab: a glass dome, then a tower.
TownBuilding FishLab() {
    TownBuilding lab{.name = "fish_lab"};
    for (int look = 0; look < 3; ++look) {
        Chance chance(15);
        Shape& shape = lab.looks[look];
        // The front is layered by depth: navy frame at -2.53, glowing glass at -2.54, and the
        // dividing bar at -2.55. Reversing any two would bury one behind the other.
        shape.Add(FlatRoofed({6.6f, 3.6f, 5}, labWhite, {2.9f, 0.35f}, blue, Rgb(0xd5dde3)))
            .Panel({0, 0, -2.53f}, {1.9f, 2.35f}, navy)
            .Add(Shape().Panel({0, 0.05f, -2.54f}, {1.7f, 2.2f}, pane).Glow())
            .Panel({0, 0, -2.55f}, {0.06f, 2.2f}, navy);
        for (float x : {-2.4f, 2.4f}) {
            shape.Panel({x, 0.9f, -2.53f}, {1.6f, 1.5f}, navy)
                .Add(Shape().Panel({x, 0.96f, -2.54f}, {1.45f, 1.38f}, pane).Glow());
        }
        shape.Lump({0, 3.15f, -2.6f}, {0.28f, 0.42f, 0.12f}, Rgb(0xb98cff), chance)
            .Lump({-2.3f, 4.2f, 1.2f}, {0.5f, 0.4f, 0.5f}, steel, chance)
            .Box({2.2f, 3.9f, -0.8f}, {1.1f, 0.7f, 1.1f}, steel);
        if (look >= 1) {
            shape.Lathe({0.6f, 3.9f, 0.7f}, 12,
                        {{2.0f, 0, white},
                         {2.0f, 0.35f, Rgb(0xa6def5)},
                         {1.75f, 1.1f, Rgb(0xb6e6f9)},
                         {1.2f, 1.75f, Rgb(0xc6edfb)},
                         {0.5f, 2.05f, Rgb(0xdaf4fc)},
                         {0, 2.12f, {}}});
        }
        if (look == 2) {
            // Six hoops 1.35 apart make the striped shaft, then a wider head and a cone that
            // closes at radius 0. Hoops are listed from the ground up, so the head has to be
            // appended after the loop.
            std::vector<Hoop> tower;
            for (int band = 0; band < 6; ++band)
                tower.push_back({1.25f, band * 1.35f, band % 2 ? blue : labWhite});
            tower.insert(tower.end(), {{1.4f, 8.1f, labWhite},
                                       {1.4f, 8.4f, Rgb(0xa6def5)},
                                       {0.9f, 9.2f, Rgb(0xc6edfb)},
                                       {0, 9.5f, {}}});
            shape.Lathe({-2.6f, 0, 1.4f}, 10, tower)
                .Pole({-2.6f, 9.4f, 1.4f}, {-2.6f, 10.6f, 1.4f}, 0.05f, navy)
                .Add(Shape().Box({-2.6f, 10.6f, 1.4f}, vec3(0.22f), Rgb(0xff6b5a)).Glow());
            // The windows are spaced by one band of 1.35 and start at 4.2, just over the lab's
            // roof at 3.85. Their z of 0.12 is slightly in front of the tower, whose nearest point
            // is 1.4 - 1.25 = 0.15.
            for (int window = 0; window < 3; ++window) {
                shape.Add(Pane({-2.6f, 4.2f + window * 1.35f, 0.12f}, 0.6f));
            }
        }
    }
    return lab;
}

/// A belt wheel that turns about z.
Shape Wheel(float radius) {
    constexpr int spokes = 8;
    Shape wheel;
    // Sixteen rim points lie in the xy plane, as the part's axis of z requires. Step 16 falls on
    // step 0 again, so the last rim pole closes the ring, and the even steps carry the eight
    // spokes.
    const auto rim = [&](int step, float r) {
        return vec3(OnCircle(step * fullTurn / (spokes * 2)) * r, 0);
    };
    for (int step = 0; step < spokes * 2; ++step) {
        wheel.Pole(rim(step, radius), rim(step + 1, radius), 0.12f, darkTimber, 4);
        if (step % 2 == 0) wheel.Pole({}, rim(step, radius), 0.07f, timber, 4);
    }
    return wheel.Lathe({0, 0, 0}, 8, {{0.3f, -0.2f, steel}, {0.3f, 0.2f, steel}, {0, 0.2f, {}}});
}

/// A sawmill: its wheel turns, and the logs before it grow with its level.
TownBuilding Sawmill() {
    TownBuilding mill{.name = "sawmill"};
    for (int look = 0; look < 3; ++look) {
        Chance chance(16);
        Shape& shape = mill.looks[look];
        const vec3 walls = Rgb(0xc48a52), roof = Rgb(0x7b8f4a);
        shape.Box({0, -0.3f, 0}, {6.4f, 0.5f, 4.8f}, stone)
            .Add(Gabled({6, look == 2 ? 4.2f : 3.0f, 4.4f}, 1.8f, walls, roof))
            .Panel({-0.6f, 0, -2.22f}, {2.6f, 2.4f}, darkTimber * 0.6f)
            .Box({-0.6f, 2.4f, -2.25f}, {2.9f, 0.2f, 0.1f}, white)
            .Add(Pane({1.9f, 1.1f, -2.22f}, 0.9f))
            .Box({-0.6f, 0, -3.4f}, {3.2f, 0.9f, 1.2f}, darkTimber)
            .Add(Log({-2.2f, 1.2f, -3.4f}, {1.0f, 1.2f, -3.4f}, 0.3f))
            .Add(Shape().Lathe({}, 14,
                               {{0.62f, -0.03f, steel}, {0.62f, 0.03f, steel}, {0, 0.03f, {}}}),
                 Placed({0.2f, 1.0f, -3.4f}) * Tilted({1, 0, 0}, 90));
        // The pile shows the level: bottom rows of 2, 3 and 4 give 3, 6 and 10 logs. The last look
        // adds a second pile of 6 behind it, making 16.
        shape.Add(LogPile({-4.3f, 0, -1.0f}, 2 + look, 2.0f, 0.3f));
        if (look == 2) {
            shape.Add(LogPile({-4.3f, 0, 1.4f}, 3, 2.0f, 0.3f))
                .Box({0, 4.2f, 2.0f}, {1.2f, 2.6f, 1.2f}, stone)
                .Add(Pane({-1.5f, 3.0f, -2.22f}, 0.9f))
                .Add(Pane({1.5f, 3.0f, -2.22f}, 0.9f));
        }
        if (look >= 1) {
            shape.Box({0, 0, -5.0f}, {1.2f, 0.4f, 1.0f}, darkTimber)
                .Pole({0.4f, 0.4f, -5.1f}, {-0.2f, 1.4f, -5.1f}, 0.05f, timber)
                .Box({-0.35f, 1.25f, -5.16f}, {0.3f, 0.3f, 0.06f}, steel);
        }
        // The wheel is modelled around its hub so that it spins in place at `at`. With the hub at
        // 1.9, a radius of 1.5 and a rim 0.12 thick, it clears the ground by 0.28. The post added
        // below ends at the hub, so the two heights go together.
        mill.parts.push_back({.name = "wheel",
                              .shape = Wheel(1.5f),
                              .at = {3.5f, 1.9f, -1.0f},
                              .look = look,
                              .motion = Motion::Turns,
                              .axis = {0, 0, 1}});
        shape.Box({3.5f, 0, -1.0f}, {0.4f, 1.9f, 0.4f}, darkTimber);
    }
    return mill;
}

/// A log rack under a roof, with the wood counter over it.
TownBuilding WoodStorage() {
    TownBuilding storage{.name = "wood_storage", .labelled = true};
    for (int look = 0; look < 3; ++look) {
        Shape& shape = storage.looks[look];
        const int bays = look == 2 ? 2 : 1;
        for (int bay = 0; bay < bays; ++bay) {
            // Two bays stand at x = -2.7 and 2.7. Their floors are 5.3 wide, which leaves a gap of
            // 0.1 between them.
            const float x = bays == 1 ? 0 : (bay - 0.5f) * 5.4f, width = look ? 5.0f : 4.2f;
            // The height has to clear the pile inside. Five rows end at about 2.9 under a height
            // of 3.0, and six rows at about 3.43 under 3.6.
            const float height = look ? 3.6f : 3.0f;
            Shape rack;
            rack.Add(Posts({width / 2, 1.4f}, height, 0.13f, darkTimber))
                .Box({0, 0, 0}, {width + 0.3f, 0.2f, 3.1f}, timber)
                .Add(LogPile({0, 0.2f, -0.4f}, look ? 6 : 5, 2.0f, 0.3f));
            if (look >= 1) {
                // Walls only 0.01 high reduce the gabled house to its roof, which is then set on
                // top of the posts.
                rack.Add(Gabled({width + 0.6f, 0.01f, 3.4f}, 0.9f, darkTimber, Rgb(0x9c4a32)),
                         Placed({0, height, 0}));
            } else {
                // An open rack: its top rails, and the logs seen from above.
                for (float z : {-1.4f, 1.4f})
                    rack.Box({0, height - 0.2f, z}, {width + 0.3f, 0.16f, 0.16f}, darkTimber);
            }
            shape.Add(rack, Placed({x, 0, 0}));
        }
        if (look == 2) {
            shape.Box({0, 0, -2.4f}, {0.9f, 0.7f, 0.9f}, darkTimber * 0.8f)
                .Pole({0.1f, 0.7f, -2.4f}, {0.3f, 1.4f, -2.5f}, 0.05f, timber)
                .Box({0.3f, 1.35f, -2.55f}, {0.4f, 0.22f, 0.08f}, steel);
        }
    }
    return storage;
}

}  // namespace

std::vector<TownBuilding> TownBuildings() {
    return {Home(), Restaurant(), FishTank(), FishLab(), Sawmill(), WoodStorage()};
}

Shape Scaffold(vec3 size) {
    const vec3 pole = Rgb(0xd9a55c), plank = Rgb(0xc98f4a), stripe = Rgb(0xff9a3d);
    // The frame stands 0.5 outside the box on every side. `half.y` holds the extent along z, not a
    // height.
    const vec2 half = vec2(size.x, size.z) / 2.0f + 0.5f;
    const float top = size.y * 0.8f;
    Shape scaffold;
    scaffold.Add(Posts(half, top, 0.07f, pole));
    // With the corner posts, these two divide the front into three equal bays.
    for (float x : {-half.x / 3, half.x / 3})
        scaffold.Pole({x, 0, -half.y}, {x, top, -half.y}, 0.07f, pole);
    // The two decks lie at 36 and 72 per cent of the box's height, so a box 10 high has them at
    // 3.6 and 7.2. Rails go all the way round, but planks only along the front.
    for (float y : {top * 0.45f, top * 0.9f}) {
        for (float z : {-half.y, half.y})
            scaffold.Pole({-half.x, y, z}, {half.x, y, z}, 0.06f, pole);
        for (float x : {-half.x, half.x})
            scaffold.Pole({x, y, -half.y}, {x, y, half.y}, 0.06f, pole);
        scaffold.Box({0, y, -half.y - 0.1f}, {2 * half.x, 0.1f, 0.45f}, plank);
    }
    scaffold.Pole({-half.x, 0.2f, -half.y}, {half.x, top * 0.9f, -half.y}, 0.05f, pole);
    // A striped barrier before it.
    for (int bar = 0; bar < 8; ++bar) {
        // Eight bars, each a quarter of `half.x` wide, span the whole front. The corners go up the
        // left edge and down the right one, so that the single face points to -z.
        const float x0 = -half.x + bar * half.x / 4, x1 = x0 + half.x / 4;
        scaffold.Quad({x0, 0.5f, -half.y - 0.6f}, {x0, 0.9f, -half.y - 0.6f},
                      {x1, 0.9f, -half.y - 0.6f}, {x1, 0.5f, -half.y - 0.6f},
                      bar % 2 ? white : stripe);
    }
    for (float x : {-half.x, 0.0f, half.x})
        scaffold.Box({x, 0, -half.y - 0.6f}, {0.12f, 1.0f, 0.12f}, white);
    return scaffold;
}

}  // namespace brinvale::bake
