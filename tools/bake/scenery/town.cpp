/*
 * Assembles the town's part of the ground scene and bakes its buildings as separate models and
 * pictures. Daylight is worked into the facet colours before meshes are made, which is why the
 * materials are unlit. AddTown places plots, figures and cloud banks on the terrain, whereas
 * BakeTownBuildings scales each building once and feeds the same result to BuildingModel and to
 * the picture. Node and clip names, along with the extras, are what the model's user has to find
 * things by, so they need to stay stable.
 */
#include "bake/scenery/town.h"

#include <fmt/format.h>

#include "bake/common/files.h"
#include "bake/scenery/scene_model.h"
#include "bake/scenery/town_buildings.h"
#include "bake/scenery/town_folk.h"
#include "bake/scenery/town_picture.h"

namespace brinvale::bake {
namespace {

using glm::vec2;
using glm::vec3;

// The vertex colours already contain the daylight, so a lit shader would apply light a second
// time.
constexpr auto unlit = R"({"shader":"unlit","fog":false})";

glm::quat Turned(float degrees) {
    return glm::angleAxis(glm::radians(degrees), vec3(0, 1, 0));
}

struct Box {
    // Starts inside out, so that the first corner taken sets both bounds. Centre and Size mean
    // nothing until a facet has been taken.
    vec3 low{1e9f}, high{-1e9f};
    void Take(const Shape& shape) {
        for (const Facet& facet : shape.facets) {
            for (vec3 corner : facet.corners) {
                low = glm::min(low, corner);
                high = glm::max(high, corner);
            }
        }
    }
    vec3 Centre() const { return (low + high) / 2.0f; }
    vec3 Size() const { return high - low; }
};

/// Taps find an object by its `collider`: an empty child whose position and scale are the box.
void AddCollider(Model& model, int parent, const Box& box) {
    // The scale is the box's full size, not its half extents, so it stretches a cube of side 1.
    model.AddNode(
        {.name = "collider", .parent = parent, .position = box.Centre(), .scale = box.Size()});
}

/// Buildings are modelled a little smaller than the town shows them.
constexpr float buildingScale = 1.5f;

int AddShape(Model& model, const std::string& name, int parent, Shape shape, const Sight& sight,
             const Daylight& daylight, int material, vec3 at = vec3(0), float opacity = 1) {
    // The shape is a copy, so the caller's stays unlit. Light is baked before the offset at is
    // applied, around the shape's own origin.
    daylight.BakeInto(shape, sight);
    Mesh mesh = FacetedMesh(shape);
    for (Vertex& vertex : mesh.vertices) vertex.color.a = opacity;
    return model.AddNode(
        {.name = name, .parent = parent, .position = at, .mesh = mesh, .material = material});
}

TownBuilding Scaled(TownBuilding building) {
    const glm::mat4 scale = Placed({}, 0, vec3(buildingScale));
    for (Shape& look : building.looks) look = Shape().Add(look, scale);
    for (BuildingPart& part : building.parts) {
        part.shape = Shape().Add(part.shape, scale);
        // Offsets grow with the shapes, or parts would sink into the enlarged walls. The rising
        // motion in BuildingModel is not scaled here and is already in final units.
        part.at *= buildingScale;
    }
    return building;
}

/// A soft ring of light on the ground, drawn additively: black adds nothing.
Mesh GlowRing(vec2 radii) {
    constexpr int sides = 24;
    Mesh ring;
    ring.AddGrid(sides, 2, [&](float u, float v) {
        const vec2 out = OnCircle(u * fullTurn) * radii * glm::mix(0.82f, 1.18f, v);
        // The grid's three rows have v = 0, 0.5 and 1, giving strengths 0, 1 and 0: bright in the
        // middle and fading to black at both rims.
        const float strength = 1 - std::abs(2 * v - 1);
        return Vertex{.position = {out.x, 0.15f, out.y},
                      .color = Color(vec3(Rgb(0xffe27a)) * strength, 1)};
    });
    return ring;
}

Model BuildingModel(const TownBuilding& building, const Landscape& landscape) {
    const Sight& sight = landscape.sight;
    Model model;
    const int solid = model.AddMaterial({.name = "town", .extras = unlit});
    const int root = model.AddNode({.name = building.name});
    // Looks, scaffold and parts hang from the body, which is what the pop clip squashes. The
    // collider and markers hang from the root and keep still.
    const int body = model.AddNode({.name = "body", .parent = root});
    Box box;
    // Measured over all looks, so one collider and one set of markers suit whichever look is
    // shown. Parts are not counted.
    for (const Shape& look : building.looks) box.Take(look);
    AddCollider(model, root, box);

    std::vector<int> looks;
    // The building must bring at least three looks; their node numbers are kept for the parts
    // below.
    for (int look = 0; look < 3; ++look) {
        looks.push_back(AddShape(model, fmt::format("look_{}", look + 1), body,
                                 building.looks[look], sight, landscape.daylight, solid));
    }
    AddShape(model, "scaffold", body, Scaffold(box.Size()), sight, landscape.daylight, solid,
             {box.Centre().x, 0, box.Centre().z});

    Clip idle{.name = "idle", .seconds = 4, .extras = R"({"loop":true,"default":true})"};
    for (const BuildingPart& part : building.parts) {
        // A negative look puts the part on the body, shared by the looks; otherwise it belongs to
        // one look and is shown or hidden with it.
        const int parent = part.look < 0 ? body : looks[part.look];
        int material = solid;
        if (part.clear) {
            material = model.AddMaterial(
                {.name = "glass", .alphaMode = AlphaMode::Blend, .extras = unlit});
        }
        const int node =
            part.shape.facets.empty()
                ? model.AddNode({.name = part.name, .parent = parent, .position = part.at})
                : AddShape(model, part.name, parent, part.shape, sight, landscape.daylight,
                           material, part.at, part.clear ? 0.38f : 1);
        constexpr int keys = 16;
        Track track{.node = node};
        // Makes 17 keys over the clip's 4 seconds, one every quarter second, with both ends
        // included.
        for (int key = 0; key <= keys; ++key) {
            const float t = float(key) / keys;
            if (part.motion == BuildingPart::Motion::Rises) {
                // Track positions replace the node's own, so part.at has to be included.
                track.positions.push_back(part.at + vec3(0.3f * t, 1.6f * t, 0));
                // The last key shrinks from 1.3 to 0.26, which hides the jump back to the start
                // when the clip loops.
                track.scales.push_back(vec3(glm::mix(0.5f, 1.3f, t) * (key == keys ? 0.2f : 1)));
            } else if (part.motion == BuildingPart::Motion::Turns) {
                // Steps of 22.5 degrees are needed because blending between rotations takes the
                // shorter way: with only the first and last keys, which are the same rotation,
                // nothing would turn.
                track.rotations.push_back(glm::angleAxis(-t * fullTurn, part.axis));
            }
        }
        if (part.motion != BuildingPart::Motion::Still) idle.tracks.push_back(track);
    }
    // Added even when no part moves, since the pop clip names idle as its successor.
    model.clips.push_back(idle);
    Clip pop{.name = "pop", .seconds = 0.45f, .extras = R"({"trigger":"pop","next":"idle"})"};
    // Squashes, stretches and settles. It starts and ends at scale 1, so the change to idle shows
    // no jump.
    pop.tracks.push_back({.node = body,
                          .scales = {vec3(1),
                                     {1.12f, 0.86f, 1.12f},
                                     {0.94f, 1.12f, 0.94f},
                                     {1.03f, 0.97f, 1.03f},
                                     vec3(1)}});
    model.clips.push_back(pop);

    const float top = box.high.y;
    model.AddNode({.name = "bubble",
                   .parent = root,
                   .position = {box.Centre().x, top + 1.6f, box.Centre().z}});
    model.AddNode({.name = "arrow",
                   .parent = root,
                   .position = {box.Centre().x, top + 0.4f, box.Centre().z}});
    model.AddNode(
        {.name = "dust", .parent = root, .position = {box.Centre().x, 0.3f, box.low.z + 0.5f}});
    if (building.labelled)
        model.AddNode({.name = "label", .parent = root, .position = {0, top + 0.6f, box.low.z}});
    const int glow =
        model.AddMaterial({.name = "glow_" + building.name,
                           .extras = R"({"shader":"unlit","fog":false,"additive":true})"});
    // The radius is 0.58 of the size, where the walls stand at 0.5. A building 10 wide gets a ring
    // brightest at 5.8, fading out at about 4.8 and 6.8.
    model.AddNode({.name = "glow",
                   .parent = root,
                   .position = {box.Centre().x, 0, box.Centre().z},
                   .mesh = GlowRing(vec2(box.Size().x, box.Size().z) * 0.58f),
                   .material = glow});
    return model;
}

void AddCloudBank(Model& model, int root, const Statement& line, const Landscape& landscape,
                  int material) {
    const vec2 span = line.Pair("span");
    Shape bank = CloudBank(span.x, span.y, line.Seed());
    // Facets that the view cannot see are dropped first, so the box, and the edge node placed from
    // it, follow the visible cloud.
    std::erase_if(bank.facets, [&](const Facet& facet) { return !landscape.sight.MaySee(facet); });
    Box box;
    box.Take(bank);
    // Stands at its middle, so that a puff moved to it covers it.
    const vec3 middle(0, 0, (span.x + span.y) / 2);
    // The shape moves back by middle and the node forward by it, so the bank stays in place with
    // its origin at its centre. For a span of 20 to 60, a corner at z = 25 is stored as -15.
    AddShape(model, line.Text("name"), root, Shape().Add(bank, Placed(-middle)), landscape.sight,
             landscape.daylight, material, middle);
    // Just within the cloud, where the button can rest on it.
    if (line.Has("edge"))
        model.AddNode(
            {.name = line.Text("edge"), .parent = root, .position = {0, 6, box.low.z + 4}});
}

}  // namespace

void AddTown(Model& model, int root, const Script& script, const Landscape& landscape) {
    const int solid = model.AddMaterial({.name = "town", .extras = unlit});
    // The script's pair is x and z; the height comes from the terrain, which gives 0 off the land.
    const auto onGround = [&](const Statement& line) {
        const vec2 at = line.Pair("at");
        return vec3(at.x, landscape.terrain.HeightAt(at), at.y);
    };
    for (const Statement& plot : script.All("building")) {
        // Only an empty node, as the buildings are models of their own.
        model.AddNode({.name = "plot_" + plot.Text("name"),
                       .parent = root,
                       .position = onGround(plot),
                       .rotation = Turned(plot.Number("turn", 0))});
    }
    // Scales and places a figure with its collider and bubble. The bubble height is given in final
    // units and is not multiplied by the scale.
    const auto addFigure = [&](const Statement& line, const std::string& name, Shape shape,
                               float scale, float bubbleHeight) {
        shape = Shape().Add(shape, Placed({}, 0, vec3(scale)));
        const int node = model.AddNode({.name = name,
                                        .parent = root,
                                        .position = onGround(line),
                                        .rotation = Turned(line.Number("turn", 0))});
        Shape lit = shape;
        landscape.daylight.BakeInto(lit, landscape.sight);
        model.nodes[node].mesh = FacetedMesh(lit);
        model.nodes[node].material = solid;
        Box box;
        box.Take(shape);
        AddCollider(model, node, box);
        model.AddNode({.name = "bubble", .parent = node, .position = {0, bubbleHeight, 0}});
    };
    addFigure(script.Only("herb"), "HerbParent", Herb(), 1.5f, 5.4f);
    addFigure(script.Only("order_board"), "order_board", OrderBoard(), 1.3f, 5.8f);
    for (const Statement& bank : script.All("cloud_bank"))
        AddCloudBank(model, root, bank, landscape, solid);
    // Waits inside the first bank until a bank dissolves.
    const vec2 first = script.All("cloud_bank").front().Pair("span");
    // Uses the same middle as AddCloudBank, so the two formulas must change together. The script
    // needs at least one cloud bank for front() to be valid.
    AddShape(model, "CloudPuff", root, CloudPuff(), landscape.sight, landscape.daylight, solid,
             {0, 0, (first.x + first.y) / 2});

    // Taps on the ground deselect; drags are measured on a plane of their own.
    const float meadow = landscape.terrain.HeightAt({0, 60});
    const Box town{{-40, meadow - 0.5f, -60}, {40, meadow, 250}};
    for (const char* name : {"ground", "DragPlane"}) {
        AddCollider(model, model.AddNode({.name = name, .parent = root}), town);
    }
}

void BakeTownBuildings(const std::string& client, const Landscape& landscape) {
    constexpr float pictureTurn = -30;
    for (const TownBuilding& unscaled : TownBuildings()) {
        const TownBuilding building = Scaled(unscaled);
        WriteFile(fmt::format("{}/models/town/{}.glb", client, building.name),
                  EncodeGlb(BuildingModel(building, landscape)));
        Shape middle = building.looks[1];
        for (const BuildingPart& part : building.parts) {
            // Keeps what belongs to the middle look or to the body. Glass is left out because its
            // opacity is given only in AddShape and is not part of the shape.
            if (!part.clear && (part.look < 0 || part.look == 1))
                middle.Add(part.shape, Placed(part.at));
        }
        // Turned a little, so that the picture shows a side as well as the front.
        middle = Shape().Add(middle, Placed({}, pictureTurn));
        // Baked after the turn, so the light falls on the building as the picture shows it.
        landscape.daylight.BakeInto(middle, landscape.sight);
        WriteFile(fmt::format("{}/town/{}.png", client, building.name),
                  EncodePng(PaintPicture(middle, landscape.sight)));
    }
}

}  // namespace brinvale::bake
