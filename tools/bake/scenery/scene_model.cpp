/*
 * Assembles the model of a scene from a finished landscape. `BuildSceneModel` adds the root node
 * first, because the scenery, water, sky, birds, lights and markers hang from it. Shapes pass
 * through `VisibleMesh`, which thins and sorts them, and then `FacetedMesh`, which turns them into
 * vertices. Light and fog are already in the colours by then, and what the game's shaders need
 * besides travels as JSON in the `extras`.
 */
#include "bake/scenery/scene_model.h"

#include <fmt/format.h>

#include <algorithm>

#include "bake/scenery/town.h"

namespace brinvale::bake {
namespace {

using glm::vec2;
using glm::vec3;

/// Where the water ends and the sky stands.
constexpr float horizonDistance = 650;
/// Water and sky reach out to this slope, so that no window is wide enough to show their edges.
constexpr float widestSlope = 3;

/// Leaves out what the camera could not see even after moving a little, and puts near facets first
/// so that the depth test spares the pixels behind them.
Mesh VisibleMesh(Shape shape, const Sight& sight) {
    // The shape is a copy, so the landscape keeps the facets dropped here for its other uses, such
    // as the preview.
    std::erase_if(shape.facets, [&](const Facet& facet) { return !sight.MaySee(facet); });
    std::ranges::stable_sort(shape.facets, {},
                             [&](const Facet& facet) { return sight.Depth(facet.Centre()); });
    return FacetedMesh(shape);
}

void AddWater(Model& model, int root, const Statement& water, const Landscape& landscape) {
    const vec3 eye = landscape.eye;
    Mesh sheet;
    sheet.AddGrid(1, 1, [&](float u, float v) {
        // One flat cell runs from 1 to 650 ahead of the eye and widens with distance. For an eye
        // at a height of 5 it reaches 18 to either side at its near edge.
        const float z = glm::mix(1.0f, horizonDistance, u);
        return Vertex{.position = {eye.x + (2 * v - 1) * widestSlope * (z + eye.y), 0, eye.z + z}};
    });
    const auto [topLeft, bottomRight] = landscape.water.Edges();
    // The vertices carry no texture coordinates; the eye and frame that the picture was painted
    // with go into the `extras` instead. Doubled braces print as single ones, and the values must
    // keep the order of the placeholders.
    const int material = model.AddMaterial(
        {.name = "water",
         .texture = landscape.water.Picture(),
         .extras = fmt::format(
             R"({{"shader":"water","paintedFrom":{},"paintedFrame":[{},{},{},{}],"glintColor":{},)"
             R"("glintSlope":{},"swell":{},"crests":{}}})",
             Json(eye), topLeft.x, topLeft.y, bottomRight.x, bottomRight.y,
             Json(water.Colour("glint")), water.Number("glint_slope"), water.Number("swell"),
             water.Number("crests"))});
    model.AddNode({.name = "Water", .parent = root, .mesh = sheet, .material = material});
}

void AddSky(Model& model, int root, const Landscape& landscape) {
    const Vista::Frame frame = landscape.sky.Edges();
    Mesh backdrop;
    backdrop.AddGrid(1, 1, [&](float u, float v) {
        // The backdrop starts at the lower edge of the sky picture and goes beyond its other
        // edges, where the texture coordinates leave the range 0 to 1. In a frame from -1 to 1, a
        // slope of 3 gives 2.
        const vec2 slopes((2 * v - 1) * widestSlope, glm::mix(frame.bottomRight.y, widestSlope, u));
        return Vertex{.position = landscape.eye + vec3(slopes, 1) * horizonDistance,
                      .uv = (slopes - frame.topLeft) / (frame.bottomRight - frame.topLeft)};
    });
    const int material = model.AddMaterial(
        {.name = "sky", .texture = landscape.sky.Picture(), .extras = R"({"shader":"sky"})"});
    model.AddNode({.name = "Sky", .parent = root, .mesh = backdrop, .material = material});
}

void AddSoaring(Model& model, int root, Mesh mesh, int material) {
    // Without birds in view there is neither a node nor a clip.
    if (mesh.indices.empty()) return;
    constexpr int keys = 48;
    Track track{
        .node = model.AddNode(
            {.name = "Birds", .parent = root, .mesh = std::move(mesh), .material = material})};
    // Key 48 repeats key 0, so the loop closes without a jump. The way is an oval that rises and
    // falls three times a round.
    for (int key = 0; key <= keys; ++key) {
        const float angle = key * fullTurn / keys;
        track.positions.emplace_back(7 * std::sin(angle), 0.8f * std::sin(3 * angle),
                                     6 * std::cos(angle));
    }
    model.clips.push_back({.name = "soar",
                           .seconds = 44,
                           .tracks = {track},
                           .extras = R"({"loop":true,"default":true})"});
}

void AddLights(Model& model, int root, const Daylight& daylight) {
    const auto addLight = [&](const char* name, vec3 toLight, vec3 colour, float intensity) {
        model.AddNode({.name = name,
                       .parent = root,
                       .rotation = glm::quatLookAtLH(-glm::normalize(toLight), vec3(0, 1, 0)),
                       .extras = fmt::format(R"({{"light":{{"color":{},"intensity":{}}}}})",
                                             Json(colour), intensity)});
    };
    addLight("Sun", daylight.toSun, daylight.sunColour, 0.55f);
    // Fill lights from the player's side, which the fishing scene replaces with its own.
    addLight("Light-Rod", {0.5f, 0.6f, -1}, vec3(1), 0.2f);
    addLight("Light-Fishes", {-0.3f, 0.2f, -1}, vec3(1), 0.15f);
    model.AddNode(
        {.name = "Environment",
         .parent = root,
         .extras = fmt::format(
             R"({{"environment":{{"ambientSky":{},"ambientGround":{},"fogColor":{}}}}})",
             Json(daylight.skyLight), Json(daylight.bounceLight), Json(daylight.fogColour))});
}

}  // namespace

std::string Json(vec3 colour) {
    // Positions such as the water's eye are printed here too, so they are also rounded to four
    // decimals.
    return fmt::format("[{:.4f},{:.4f},{:.4f}]", colour.r, colour.g, colour.b);
}

Mesh FacetedMesh(const Shape& shape) {
    Mesh mesh;
    for (const Facet& facet : shape.facets) {
        for (int corner = 0; corner < 3; ++corner) {
            // Corners are not shared between facets, as each facet has its own normal and colours:
            // 100 facets give 300 vertices.
            mesh.indices.push_back(mesh.Add({.position = facet.corners[corner],
                                             .normal = facet.Normal(),
                                             .color = Color(facet.colours[corner], 1)}));
        }
    }
    return mesh;
}

Model BuildSceneModel(const Script& script, const Landscape& landscape) {
    Model model;
    // Everything is modelled with the water at height 0, and the root's position lifts it all to
    // the scene's level together.
    const int root = model.AddNode(
        {.name = "Landscape", .position = {0, script.Only("water").Number("level", 0), 0}});
    // Daylight has already lit and fogged these colours, so the material asks for neither again.
    const int material =
        model.AddMaterial({.name = "scenery", .extras = R"({"shader":"unlit","fog":false})"});
    model.AddNode({.name = "Scenery",
                   .parent = root,
                   .mesh = VisibleMesh(landscape.layers.ground, landscape.sight),
                   .material = material});
    AddSoaring(model, root, VisibleMesh(landscape.layers.air, landscape.sight), material);
    AddWater(model, root, script.Only("water"), landscape);
    // Slope 0 is the horizon. If the water picture ends below it, the view never reaches the sky
    // and the backdrop is left out.
    if (const bool seesHorizon = landscape.water.Edges().topLeft.y >= 0; seesHorizon)
        AddSky(model, root, landscape);
    AddLights(model, root, landscape.daylight);
    if (!script.All("building").empty()) AddTown(model, root, script, landscape);
    for (const Statement& marker : script.All("marker")) {
        // Markers give a place on the plan, and the terrain supplies the height, relative to the
        // root.
        const vec2 at = marker.Pair("at");
        model.AddNode({.name = marker.Text("name"),
                       .parent = root,
                       .position = {at.x, landscape.terrain.HeightAt(at), at.y}});
    }
    return model;
}

}  // namespace brinvale::bake
