/*
 * Models the rod with its reel, and the float, out of lathes, tubes and poles, and smooths them
 * into meshes. The rod's body is built straight; `Bend` then makes a downward and an upward copy
 * of it as morphs, and moves the points that mark guides and tip in the same way, so that they
 * match the bent body. The same height functions place the blank, the rings and the marks, which
 * keeps them together.
 */
#include "bake/scenery/tackle.h"

#include "bake/scenery/smoothing.h"

namespace brinvale::bake {
namespace {

using glm::vec2;
using glm::vec3;

const vec3 blank = Rgb(0x17558f), graphite = Rgb(0x2c313b), cork = Rgb(0xdfb178);
const vec3 gold = Rgb(0xf4b91e), steel = Rgb(0xdde3ea), red = Rgb(0xf0402a), white = Rgb(0xffffff);

constexpr float rodLength = 3, gripLength = 0.92f;
constexpr float downBend = 78, upBend = -42;
// Must rise: `Body` stacks the blank's hoops from one guide to the next, and `GuideRadius`
// measures from the first. The tip's ring is separate, at `rodLength`.
constexpr std::array guideHeights = {1.32f, 1.78f, 2.17f, 2.5f, 2.77f};
constexpr vec3 reelSeat(0, 0.56f, 0.035f);

float BlankRadius(float height) {
    // Tapers evenly from the grip to the tip: halfway, at 1.96, the radius is 0.017.
    return glm::mix(0.025f, 0.009f, (height - gripLength) / (rodLength - gripLength));
}

float GuideRadius(float height) {
    // The root makes the rings shrink quickly at first: at 1.74, a quarter of the way, the radius
    // is already halfway, 0.034. Heights below the first guide would take the root of a negative
    // number.
    return glm::mix(0.05f, 0.018f,
                    std::sqrt((height - guideHeights[0]) / (rodLength - guideHeights[0])));
}

vec3 GuideCentre(float height) {
    // A guide's ring stands clear of the blank by 0.6 of its radius, while the tip's ring cuts
    // into the rod's end.
    return {0, height,
            BlankRadius(height) + GuideRadius(height) * (height < rodLength ? 1.6f : 0.5f)};
}

/// Bends the rod towards +z, ever more sharply up to the tip.
class Bend {
public:
    explicit Bend(float tipDegrees) : tipAngle(glm::radians(tipDegrees)) {}

    glm::quat TurnAt(float height) const {
        // 0 all along the grip, which therefore stays straight. At 1.96 it is 0.5, and a tip angle
        // of 78 degrees gives a turn of about 27.6.
        const float along = std::max(height - gripLength, 0.0f) / (rodLength - gripLength);
        return glm::angleAxis(tipAngle * std::pow(along, 1.5f), vec3(1, 0, 0));
    }

    vec3 Moved(vec3 point) const {
        constexpr int steps = 32;
        vec3 spine(0);
        // Adds up 32 short pieces of the rod's axis, each turned as at its middle, so that the
        // bent rod keeps its length. Turning the whole point at once would swing it round the foot
        // instead.
        for (int step = 0; step < steps; ++step) {
            spine += TurnAt(point.y * (step + 0.5f) / steps) * vec3(0, point.y / steps, 0);
        }
        return spine + TurnAt(point.y) * vec3(point.x, 0, point.z);
    }

    Mesh Moved(Mesh mesh) const {
        for (Vertex& vertex : mesh.vertices) {
            // Before the position, because both turns need the height on the straight rod.
            vertex.normal = TurnAt(vertex.position.y) * vertex.normal;
            vertex.position = Moved(vertex.position);
        }
        return mesh;
    }

private:
    float tipAngle;
};

/// A level ring of wire, or the part of one that `share` says.
Shape Ring(vec3 centre, float radius, float wire, vec3 colour, float share = 1) {
    std::vector<Joint> joints;
    // Eleven joints for ten pieces: with `share` 1 the last falls on the first and closes the
    // ring.
    for (int step = 0; step <= 10; ++step) {
        const vec2 around = OnCircle(step * share * fullTurn / 10) * radius;
        joints.push_back({centre + vec3(around.x, 0, around.y), wire, colour});
    }
    return Shape().Tube(4, joints);
}

Shape Grip() {
    std::vector<Hoop> hoops = {{0, 0, graphite}, {0.042f, 0.008f, graphite}, {0.048f, 0.06f, gold}};
    const auto addCork = [&](float from, float to) {
        constexpr int slices = 6;
        for (int slice = 0; slice < slices; ++slice) {
            const float t = float(slice) / slices;
            // Half a sine wave swells the cork from 0.04 to 0.048 in the middle and back. Every
            // other slice is a little darker.
            hoops.push_back({0.04f + 0.008f * std::sin(t * fullTurn / 2), glm::mix(from, to, t),
                             cork * (slice % 2 ? 1 : 0.92f)});
        }
        hoops.push_back({0.04f, to, gold});
    };
    addCork(0.075f, 0.44f);
    hoops.insert(hoops.end(), {{0.04f, 0.47f, graphite},
                               {0.033f, 0.48f, graphite},
                               {0.033f, 0.63f, gold},
                               {0.04f, 0.64f, gold}});
    addCork(0.66f, 0.88f);
    // Ends at the very radius and height where the blank in `Body` begins. A last hoop's colour is
    // not used, hence the empty one.
    hoops.push_back({BlankRadius(gripLength), gripLength, {}});
    return Shape().Lathe({}, 12, hoops);
}

Shape Body() {
    Shape body = Grip();
    std::vector<Hoop> hoops;
    const auto addHoop = [&](float height, vec3 colour) {
        hoops.push_back({BlankRadius(height), height, colour});
    };
    float from = gripLength;
    for (float height : guideHeights) {
        // Hoops along the bare stretches give `Bend` vertices to move between guides. For the
        // first stretch they lie at 0.92, 1.04 and 1.16.
        for (float t : {0.0f, 0.3f, 0.6f}) addHoop(glm::mix(from, height, t), blank);
        // A hoop colours the band above it: gold from 0.045 below the guide, red from 0.03 below
        // to 0.02 above, then gold again until the next stretch starts at 0.035 above.
        addHoop(height - 0.045f, gold);
        addHoop(height - 0.03f, red);
        addHoop(height + 0.02f, gold);
        from = height + 0.035f;

        const vec3 centre = GuideCentre(height), inner = centre - vec3(0, 0, GuideRadius(height));
        body.Add(Ring(centre, GuideRadius(height), 0.006f, steel));
        // Runs from the blank's axis up to the point of the ring nearest the blank.
        body.Pole({0, height - 0.05f, 0}, inner, 0.005f, steel, 3);
    }
    addHoop(from, blank);
    addHoop(rodLength - 0.1f, white);
    addHoop(rodLength, {});
    return body.Lathe({}, 8, hoops)
        .Add(Ring(GuideCentre(rodLength), GuideRadius(rodLength), 0.006f, steel));
}

// Measured from the reel's own origin. The spool's point lies 0.16 above the gearbox, within the
// narrow waist between the hoops at 0.135 and 0.19 in `Reel`.
constexpr vec3 gearbox(0, -0.05f, 0.17f), spool(0, 0.11f, 0.17f);

Shape Reel() {
    Shape reel;
    reel.Box({0, -0.07f, 0}, {0.03f, 0.14f, 0.016f}, steel)
        .Tube(6, {{{0, 0, 0}, 0.018f, steel},
                  {{0, -0.01f, 0.06f}, 0.014f, steel},
                  {gearbox, 0.035f, steel}})
        .Lathe(gearbox, 12,
               {{0, -0.095f, red},
                {0.04f, -0.08f, red},
                {0.064f, -0.03f, red},
                {0.066f, 0.02f, red},
                {0.052f, 0.06f, graphite},
                {0.074f, 0.075f, graphite},
                {0.076f, 0.115f, gold},
                {0.07f, 0.13f, gold},
                {0.056f, 0.135f, Rgb(0xeaf7e4)},
                {0.056f, 0.19f, gold},
                {0.072f, 0.195f, gold},
                {0.07f, 0.21f, steel},
                {0.03f, 0.22f, graphite},
                {0.026f, 0.245f, graphite},
                {0, 0.25f, {}}});
    // Half a ring is tilted about its own centre first and then moved; the other way round, the
    // tilt would swing it away from the spool.
    const glm::mat4 bail = Placed(spool - vec3(0, 0.05f, 0)) * Tilted({1, 0, 0}, -35);
    return reel.Add(Ring({}, 0.09f, 0.005f, steel, 0.5f), bail);
}

Shape Handle() {
    const vec3 elbow(-0.1f, 0, 0), end(-0.125f, 0.13f, 0);
    Shape knob;
    knob.Lathe({}, 8,
               {{0.008f, 0, graphite},
                {0.016f, 0.025f, cork},
                {0.032f, 0.06f, cork},
                {0.028f, 0.09f, cork},
                {0, 0.1f, {}}});
    // Built around the origin, which `BuildRod` puts at the gearbox, so turning the node cranks
    // the handle about that point. The tube's last joint has radius 0, which closes its outer end.
    return Shape()
        .Tube(8, {{{}, 0.036f, gold},
                  {elbow * 0.7f, 0.03f, gold},
                  {elbow, 0.014f, gold},
                  {elbow * 1.1f, 0, {}}})
        .Pole(elbow, end, 0.01f, steel, 6)
        .Add(knob, Placed(end + vec3(0.01f, 0, 0)) * Tilted({0, 0, 1}, 90));
}

Model Varnished(const char* name) {
    Model model;
    model.AddMaterial({.name = name, .extras = R"({"shader":"lit","gloss":0.45})"});
    return model;
}

}  // namespace

Model BuildRod() {
    Model model = Varnished("rod");
    const Bend down(downBend), up(upBend);
    const Mesh body = Smoothed(Body(), 60);
    const int root = model.AddNode({.name = "rod"});
    // Both morphs are moved copies of `body`, so their vertices match it one for one. Smoothing
    // the bent shapes anew could merge vertices differently.
    model.AddNode({.name = "rod.body",
                   .parent = root,
                   .mesh = body,
                   .morphs = {{"down", down.Moved(body)}, {"up", up.Moved(body)}}});

    // Gives each point three nodes, for the straight rod and for both full bends, for example
    // `tip`, `tip_down` and `tip_up`.
    const auto mark = [&](const std::string& name, vec3 at) {
        model.AddNode({.name = name, .parent = root, .position = at});
        model.AddNode({.name = name + "_down", .parent = root, .position = down.Moved(at)});
        model.AddNode({.name = name + "_up", .parent = root, .position = up.Moved(at)});
    };
    for (size_t guide = 0; guide < guideHeights.size(); ++guide) {
        mark("guide_" + std::to_string(guide + 1), GuideCentre(guideHeights[guide]));
    }
    mark("tip", GuideCentre(rodLength));

    // Needs no bent versions: its seat at 0.56 is below 0.92, where the bend begins. The spool and
    // the handle are its children, so their positions count from the seat.
    const int reel = model.AddNode(
        {.name = "reel", .parent = root, .position = reelSeat, .mesh = Smoothed(Reel(), 50)});
    model.AddNode({.name = "spool", .parent = reel, .position = spool});
    model.AddNode(
        {.name = "handle", .parent = reel, .position = gearbox, .mesh = Smoothed(Handle(), 60)});
    return model;
}

Model BuildFloat() {
    const vec3 yellow = Rgb(0xffd92e);
    Shape body;
    // The outline starts and ends at radius 0, which closes both ends. The origin lies where white
    // meets red, with 0.36 below it and 0.64 above.
    body.Lathe({}, 12,
               {{0, -0.36f, graphite},
                {0.03f, -0.34f, graphite},
                {0.04f, -0.2f, white},
                {0.14f, -0.11f, white},
                {0.2f, 0, white},
                {0.21f, 0.08f, red},
                {0.19f, 0.17f, red},
                {0.12f, 0.26f, red},
                {0.04f, 0.3f, white},
                {0.035f, 0.42f, red},
                {0.035f, 0.5f, yellow},
                {0.06f, 0.54f, yellow},
                {0.06f, 0.6f, yellow},
                {0, 0.64f, {}}});
    Model model = Varnished("float");
    model.AddNode({.name = "float", .mesh = Smoothed(body, 60)});
    return model;
}

}  // namespace brinvale::bake
