/*
 * Models the buildings of the scenery from boxes, poles, flat panels and turned profiles, and
 * lists them by name in a catalogue. Each builder reads its colours from a statement and returns a
 * finished shape, and they all share one signature, so those without random parts leave `Chance`
 * unnamed. Fronts face -z, where windows and doors lie slightly ahead of the wall. Parts that
 * should shine are gathered in a shape of their own or made to glow before the rest is added.
 */
#include "bake/scenery/architecture.h"
#include "bake/scenery/props.h"

namespace brinvale::bake {
namespace {

using glm::vec2;
using glm::vec3;

const vec3 white = Rgb(0xfdf9f0);
const vec3 glass = Rgb(0x35506b);
const vec3 timber = Rgb(0x8a6240);

Shape Cabin(const Statement& statement, Chance&) {
    const vec3 size(1, 0.48f, 0.66f);
    const Shape window = Window(statement.Colour("lights", glass));
    Shape cabin = Gabled(size, 0.32f, statement.Colour("colours"), statement.Colour("roof"));
    for (float side : {-1.0f, 1.0f}) {
        cabin.Add(window, Placed({side * 0.29f, 0.18f, -size.z / 2}));
        // Turned by a quarter to either side, so that the window looks outwards from the end wall.
        cabin.Add(window, Placed({side * size.x / 2, 0.2f, 0}, side * -90));
        for (float z : {-size.z / 2, size.z / 2}) {
            cabin.Box({side * size.x / 2, 0, z}, {0.055f, size.y, 0.055f}, white);
        }
    }
    // The door lies 0.01 ahead of its frame and the frame 0.01 ahead of the wall, as surfaces in
    // the same plane would flicker. The chimney starts inside the roof and ends at 0.93, above the
    // ridge at 0.8.
    return cabin.Panel({0, 0, -size.z / 2 - 0.01f}, {0.19f, 0.37f}, white)
        .Panel({0, 0, -size.z / 2 - 0.02f}, {0.13f, 0.34f}, timber)
        .Box({0.2f, 0.65f, 0}, {0.11f, 0.28f, 0.11f}, Rgb(0xcfc4b8));
}

/// A thatched hut on stilts.
Shape Hut(const Statement& statement, Chance&) {
    const vec3 thatch = Rgb(0xe0b565);
    Shape hut;
    for (float x : {-0.42f, 0.0f, 0.42f}) {
        for (float z : {-0.4f, 0.4f}) hut.Pole({x, 0, z}, {x, 0.3f, z}, 0.028f, timber * 0.8f);
    }
    for (float x : {-0.2f, 0.2f}) hut.Add(Window(glass), Placed({x, 0.46f, -0.3f}));
    // The parts stack up: the floor goes from 0.28 to 0.33, the room from there to 0.75, and the
    // roof closes over it. The profile steps out again from 0.38 to 0.42, which makes a second
    // tier of thatch.
    return hut.Box({0, 0.28f, 0}, {1.05f, 0.05f, 1}, timber * 1.35f)
        .Box({0, 0.33f, 0}, {0.72f, 0.42f, 0.6f}, statement.Colour("colours"))
        .Lathe({}, 8,
               {{0, 0.74f, thatch * 0.6f},
                {0.68f, 0.7f, thatch * 0.92f},
                {0.38f, 0.92f, thatch * 0.7f},
                {0.42f, 0.91f, thatch},
                {0, 1.25f, {}}});
}

Shape Lighthouse(const Statement& statement, Chance&) {
    const vec3 paint = statement.Colour("colours");
    std::vector<Hoop> tower;
    for (int band = 0; band < 5; ++band) {
        // Bands alternate from white at the foot, each 0.01 narrower than the one below. The first
        // starts at -0.1, under the ground.
        tower.push_back(
            {0.12f - band * 0.01f, band ? band * 0.15f : -0.1f, band % 2 ? paint : white});
    }
    tower.insert(tower.end(), {{0.07f, 0.74f, glass},
                               {0.11f, 0.76f, glass},
                               {0.11f, 0.79f, glass},
                               {0.055f, 0.79f, Rgb(0xffe9a0)},
                               {0.055f, 0.88f, paint},
                               {0.09f, 0.88f, paint},
                               {0, 1, {}}});
    return Shape().Lathe({}, 8, tower);
}

Shape OnionTower(float radius, float height, vec3 roof) {
    std::vector<Hoop> hoops = {{radius, -0.2f, white}};
    // The dome's profile is in multiples of the radius, measured from the top of the wall, so it
    // keeps its shape at any size. With a radius of 0.19 and a height of 0.36 the tip is at 0.36 +
    // 2.5 * 0.19 = 0.835.
    for (vec2 point : {vec2(1, 0),
                       {1.12f, 0},
                       {1.25f, 0.4f},
                       {1.08f, 0.85f},
                       {0.55f, 1.25f},
                       {0.16f, 1.6f},
                       {0, 2.5f}}) {
        hoops.push_back({point.x * radius, height + point.y * radius, roof});
    }
    return Shape()
        .Lathe({}, 10, hoops)
        .Panel({0, height * 0.55f, -radius * 1.02f}, {radius * 0.36f, height * 0.24f}, glass);
}

/// A white pilgrims' chapel under onion domes.
Shape Chapel(const Statement& statement, Chance&) {
    const vec3 roof = statement.Colour("colours");
    Shape chapel;
    chapel.Add(Gabled({1, 0.34f, 0.4f}, 0.24f, white, Rgb(0x7d625a)), Placed({0.55f, 0, 0.12f}));
    for (int window = 0; window < 5; ++window) {
        // The nave's front wall is at 0.12 - 0.2 = -0.08, so the windows stand 0.01 ahead of it.
        chapel.Panel({0.38f + window * 0.14f, 0.13f, -0.09f}, {0.055f, 0.11f}, glass);
    }
    return chapel.Add(OnionTower(0.19f, 0.36f, roof), Placed({-0.2f, 0, -0.05f}))
        .Add(OnionTower(0.17f, 0.34f, roof), Placed({0.1f, 0, -0.2f}))
        .Add(OnionTower(0.085f, 0.8f, roof), Placed({-0.02f, 0, 0.15f}))
        .Add(OnionTower(0.07f, 0.66f, roof), Placed({0.32f, 0, 0.15f}));
}

/// Its windows are laid out for the height `floors`, whatever its size.
Shape Skyscraper(const Statement& statement, Chance& chance) {
    const int floors = static_cast<int>(statement.Number("floors"));
    const int bays = chance.Happens(0.5f) ? 3 : 4;
    // The tower is 1 high, whatever its number of floors, which must be above 0. With 20 floors
    // and 3 bays a storey is 0.05 and the width 0.18.
    const float storey = 1.0f / floors, width = storey * (bays + 0.6f);
    const vec3 walls = chance.Tint(statement.Colours("colours"));
    Shape tower;
    tower.Box({}, {width, 1, width}, walls);
    if (chance.Happens(0.5f)) tower.Box({0, 1, 0}, vec3(0.6f, 0.25f, 0.6f) * width, walls);
    if (chance.Happens(0.3f))
        tower.Pole({0, 1, 0}, {0, 1 + 3 * storey, 0}, storey * 0.12f, walls, 3);
    Shape lights;
    const vec3 light = chance.Tint(statement.Colours("lights"));
    const bool ribbons = chance.Happens(0.35f);
    // Starts at 1, which leaves the ground floor without windows.
    for (int floor = 1; floor < floors; ++floor) {
        for (int bay = 0; bay < (ribbons ? 1 : bays); ++bay) {
            if (!chance.Happens(0.58f)) continue;
            // Centres the row: 4 bays stand at -1.5, -0.5, 0.5 and 1.5 storeys. The division has
            // to be in floating point, or an even number of bays would sit off centre.
            const float x = ribbons ? 0 : (bay - (bays - 1) / 2.0f) * storey;
            lights.Panel({x, floor * storey, -width / 2 - 0.015f},
                         vec2(ribbons ? bays - 0.3f : 0.58f, ribbons ? 0.36f : 0.5f) * storey,
                         glm::mix(walls, light, chance.Between(0.55f, 1)));
        }
    }
    // The shading is applied before the lights are added, so it darkens the walls alone.
    return tower.ShadeBelow(0, 1, 0.72f).Add(lights.Glow());
}

/// A floodlit lattice tower with two decks.
Shape RadioTower(const Statement& statement, Chance&) {
    const vec3 paint = statement.Colour("colours"), pale = Rgb(0xfff0d2);
    const auto leg = [](float height, float side) {
        // The legs curve inwards, from 0.148 off the axis at the ground to 0.008 at a height of
        // 0.8.
        const float out = 0.008f + 0.14f * std::pow(1 - height / 0.8f, 2.2f);
        return vec3(out * side, height, -out);
    };
    Shape face;
    for (int level = 0; level < 8; ++level) {
        // The limit matters: rounding may carry the sum just past 0.8, and `leg` would then raise
        // a negative number to a fractional power, which gives NaN.
        const float low = level * 0.1f, high = std::min(low + 0.1f, 0.8f);
        const vec3 colour = level == 4 || level == 6 ? pale : paint;
        // Only one leg belongs to each face. The four quarter turns below supply the other three,
        // where a pair per face would double them.
        face.Pole(leg(low, 1), leg(high, 1), 0.009f, colour, 3);
        for (float side : {-1.0f, 1.0f})
            face.Pole(leg(low, side), leg(high, -side), 0.005f, colour * 0.9f, 3);
    }
    Shape tower;
    for (float turn : {0, 90, 180, 270}) tower.Add(face, Placed({}, turn));
    return tower.Box({0, 0.37f, 0}, {0.125f, 0.04f, 0.125f}, pale)
        .Box({0, 0.68f, 0}, {0.06f, 0.028f, 0.06f}, pale)
        .Lathe({}, 4, {{0.014f, 0.8f, paint}, {0.01f, 0.9f, pale}, {0.004f, 1, {}}})
        .Glow();
}

/// A suspension bridge along x, its cables strung with `lights`.
Shape Bridge(const Statement& statement, Chance&) {
    constexpr float deck = 0.042f, top = 0.16f, pylon = 0.24f;
    const vec3 paint = statement.Colour("colours");
    const std::vector<vec3> lights = statement.Colours("lights");
    const auto cable = [&](int step, float z) {
        const float x = step * 0.02f, out = std::abs(x);
        // The cable rises from the middle to the pylon and falls to the end at 0.5; squaring makes
        // it sag. Step 6 is halfway to the pylon, so it has a quarter of the rise: 0.056 + 0.25 *
        // 0.104 = 0.082. Step 12 falls on the pylon itself, at the full height.
        const float rise = out < pylon ? out / pylon : 1 - (out - pylon) / (0.5f - pylon);
        return vec3(x, glm::mix(deck + 0.014f, top, rise * rise), z);
    };
    Shape bridge, lamps;
    bridge.Box({0, deck, 0}, {1.2f, 0.011f, 0.05f}, paint * 0.75f);
    for (float x : {-pylon, pylon}) {
        for (float z : {-0.027f, 0.027f})
            lamps.Box({x, 0, z}, {0.011f, top + 0.008f, 0.009f}, paint * (0.92f - 3 * z));
        for (float y : {0.1f, top - 0.008f})
            lamps.Box({x, y, 0}, {0.009f, 0.011f, 0.054f}, paint * 0.85f);
        bridge.Box({x, 0, 0}, {0.035f, 0.012f, 0.08f}, paint * 0.6f);
    }
    // Each step draws the piece to the next point, so it ends at 24 for a cable that reaches point
    // 25. The string of lights is on the near cable only.
    for (int step = -25; step < 25; ++step) {
        const vec3 near = cable(step, -0.027f);
        lamps.Pole(near, cable(step + 1, -0.027f), 0.0019f, Ramp(lights, (step + 25) / 50.0f), 3);
        bridge.Pole(cable(step, 0.027f), cable(step + 1, 0.027f), 0.0015f, paint, 3);
        bridge.Panel({near.x, deck, near.z}, {0.0018f, near.y - deck}, paint);
        lamps.Panel({near.x + 0.01f, deck + 0.003f, -0.028f}, {0.007f, 0.005f}, Rgb(0xffe2a0));
    }
    return bridge.Add(lamps.Glow());
}

Shape FerrisWheel(const Statement& statement, Chance&) {
    constexpr int spokes = 16;
    const vec3 hub(0, 0.56f, 0);
    const auto rim = [&](int step) {
        return hub + vec3(OnCircle(step * fullTurn / spokes) * 0.44f, 0);
    };
    Shape wheel;
    for (int step = 0; step < spokes; ++step) {
        // Goes through the colours and back, from 1 at step 0 to 0 at step 8, so there is no break
        // where the wheel closes.
        const vec3 colour = Ramp(statement.Colours("colours"), std::abs(2.0f * step / spokes - 1));
        wheel.Pole(rim(step), rim(step + 1), 0.012f, colour, 3)
            .Pole(hub, rim(step), 0.006f, colour * 0.85f, 3)
            .Panel(rim(step) - vec3(0, 0.04f, 0.02f), {0.05f, 0.05f}, white);
    }
    for (float x : {-0.2f, 0.2f}) wheel.Pole({x, 0, -0.03f}, hub, 0.015f, white * 0.8f, 3);
    return wheel.Glow();
}

}  // namespace

Shape Gabled(vec3 size, float pitch, vec3 walls, vec3 roof) {
    const float x = size.x / 2, z = size.z / 2, ridge = size.y + pitch, overhang = 0.06f;
    // One gable and the roof slope in front of it. The house is symmetric under a half turn, so
    // the same shape turned by 180 degrees supplies the other gable and slope.
    Shape half;
    half.Triangle({x, size.y, -z}, {x, ridge, 0}, {x, size.y, z}, walls);
    // The length of the slope from ridge to wall, plus the eaves: for the cabin 0.46 + 0.06.
    const float slope = std::hypot(z, pitch) + overhang;
    // The slab starts at the origin and is tilted there before it is lifted to the ridge, so its
    // upper edge stays on the ridge at any pitch. The cabin's 0.32 over 0.33 gives about 44
    // degrees.
    half.Add(Shape().Box({0, 0, -slope / 2}, {size.x + 2 * overhang, 0.035f, slope}, roof),
             Placed({0, ridge, 0}) * Tilted({1, 0, 0}, -glm::degrees(std::atan2(pitch, z))));
    return Shape()
        .Box({0, -0.3f, 0}, size + vec3(0, 0.3f, 0), walls)
        .Add(half)
        .Add(half, Placed({}, 180));
}

Shape Window(vec3 pane) {
    Shape window;
    for (float x : {-0.034f, 0.034f}) window.Panel({x, 0.02f, -0.02f}, {0.052f, 0.15f}, pane);
    // Only the panes glow, as the frame is added afterwards. It lies 0.01 behind them and shows
    // around and between.
    return window.Glow().Panel({0, 0, -0.01f}, {0.17f, 0.19f}, white);
}

PropCatalogue BuildingProps() {
    return {{"cabin", Cabin},           {"hut", Hut},
            {"chapel", Chapel},         {"lighthouse", Lighthouse},
            {"skyscraper", Skyscraper}, {"radio_tower", RadioTower},
            {"bridge", Bridge},         {"ferris_wheel", FerrisWheel}};
}

}  // namespace brinvale::bake
