/*
 * Carries out the placing statements of a script and returns the terrain with its props, sorted
 * into layers. `Furnish` goes through the statements in order and hands each to the `Placer`
 * method for its word, and the placer gathers the results in its `layers`. Heights come from the
 * terrain, so things follow the ground they are put on. Words that are neither props, paths, yards
 * nor listed settings stop the bake.
 */
#include "bake/scenery/placement.h"

#include <algorithm>
#include <set>

#include "bake/scenery/props.h"

namespace brinvale::bake {
namespace {

using glm::vec2;
using glm::vec3;

/// Words that other parts of the baker read.
const std::set<std::string> settings = {
    "eye",      "sun",  "air",        "sky",    "glow",     "cloud", "water",       "shoal",
    "clearing", "land", "throw_area", "marker", "building", "herb",  "order_board", "cloud_bank"};

/// A flat, ragged disc.
Shape Patch(vec3 centre, vec2 radii, vec3 middle, vec3 edge, Chance& chance) {
    constexpr int sides = 12;
    // The rim is drawn in full before any facet is made, so that neighbours share their corners.
    // Drawing inside the second loop would tear gaps between them.
    std::vector<vec3> rim;
    for (int side = 0; side < sides; ++side) {
        const vec2 out = OnCircle(side * fullTurn / sides) * radii * chance.Between(0.95f, 1.05f);
        rim.push_back(centre + vec3(out.x, 0, out.y));
    }
    Shape patch;
    for (int side = 0; side < sides; ++side) {
        patch.facets.push_back(
            {{centre, rim[(side + 1) % sides], rim[side]}, {middle, edge, edge}});
    }
    return patch;
}

// Starts from the terrain's surface and adds to it. It keeps a reference to the terrain, which
// must outlive it.
class Placer {
public:
    Placer(const Script& script, const Terrain& terrain)
        : terrain(terrain), clearings(script.All("clearing")) {
        layers.ground = terrain.Surface();
    }

    /// Places `count` copies within `spread` of `at`, where the ground's height is within `ground`.
    void Scatter(const Statement& statement, PropMaker make) {
        Chance chance(statement.Seed());
        const vec2 centre = statement.Pair("at"), spread = statement.Pair("spread", vec2(0));
        const bool scattered = statement.Has("count");
        // Scattered props need ground at least 0.1 high unless the statement says otherwise; a
        // single prop may stand at 0.
        const vec2 allowed = statement.Pair("ground", scattered ? vec2(0.1f, 1000) : vec2(0, 1000));
        int left = static_cast<int>(statement.Number("count", 1));
        // Ten copies get 300 tries. When these run out, fewer copies are placed without an error;
        // with no limit, a spread without suitable ground would loop forever.
        for (int tries = left * 30; tries > 0 && left > 0; --tries) {
            const vec2 at = centre + chance.InDisc() * spread;
            const float ground = terrain.HeightAt(at);
            // A refused spot uses up a try but not a copy. Clearings hold back scattered props
            // only, so a single prop can stand inside one.
            if (ground < allowed.x || ground > allowed.y || (scattered && IsKeptClear(at)))
                continue;
            --left;
            const vec3 foot{at.x, ground + chance.Between(statement.Pair("lift", vec2(0))), at.y};
            const float size = chance.Between(statement.Pair("size", vec2(1)));
            const float turn = chance.Between(statement.Pair("turn", {0, scattered ? 360 : 0}));
            LayerOf(statement).Add(make(statement, chance), Placed(foot, turn, vec3(size)));
            if (statement.Has("shadow"))
                AddShadow(foot, size * statement.Number("shadow_size", 1),
                          statement.Colour("shadow"), chance);
        }
    }

    /// A trodden way over level ground, smoothed through the points `via`.
    void LayPath(const Statement& statement) {
        Chance chance(statement.Seed());
        const std::vector<float> numbers = statement.Numbers("via");
        std::vector<vec2> way;
        for (size_t x = 0; x + 1 < numbers.size(); x += 2)
            way.emplace_back(numbers[x], numbers[x + 1]);
        if (way.size() < 2) statement.Fail("a path needs two points");
        // Each round doubles the number of points, so a path of 3 ends up with 24.
        for (int round = 0; round < 3; ++round) way = CutCorners(way);

        // The whole path takes the height of its middle point, so ground that rises more than 0.06
        // above that would cover it.
        const float height = terrain.HeightAt(way[way.size() / 2]) + 0.06f;
        std::vector<std::vector<vec3>> crossings;
        for (size_t step = 0; step < way.size(); ++step) {
            // The direction runs from the previous point to the next. At either end the point
            // itself stands in for the missing neighbour.
            const vec2 along =
                glm::normalize(way[std::min(step + 1, way.size() - 1)] - way[step ? step - 1 : 0]);
            // At right angles to the path, with the ripple varying each half between 0.42 and 0.58
            // of the width.
            const vec3 side = vec3(along.y, 0, -along.x) * statement.Number("width") *
                              (0.5f + 0.08f * Ripple(way[step]));
            const vec3 middle(way[step].x, height, way[step].y);
            crossings.push_back({middle - side, middle + side});
        }
        layers.ground.Skin(crossings, std::vector(way.size(), statement.Colour("colours")));
    }

    /// Bare level ground within `radii` of `at`.
    void LayYard(const Statement& statement) {
        Chance chance(statement.Seed());
        const vec2 at = statement.Pair("at");
        const std::vector<vec3> colours = statement.Colours("colours");
        // The yard lies 0.02 higher than a path on equal ground, so it covers the path where they
        // meet. The first colour is for the middle and the last for the rim; a single colour
        // serves for both.
        layers.ground.Add(Patch({at.x, terrain.HeightAt(at) + 0.08f, at.y}, statement.Pair("radii"),
                                colours.front(), colours.back(), chance));
    }

    Layers layers;

private:
    // Replaces each corner with two points while keeping both ends. The way (0,0), (4,0), (4,4)
    // becomes (0,0), (1,0), (3,0), (4,1), (4,3), (4,4).
    static std::vector<vec2> CutCorners(const std::vector<vec2>& way) {
        std::vector<vec2> smoother = {way.front()};
        for (size_t step = 0; step + 1 < way.size(); ++step) {
            for (float t : {0.25f, 0.75f})
                smoother.push_back(glm::mix(way[step], way[step + 1], t));
        }
        smoother.push_back(way.back());
        return smoother;
    }

    Shape& LayerOf(const Statement& statement) {
        if (!statement.Has("layer")) return layers.ground;
        if (statement.Text("layer") == "bed") return layers.bed;
        if (statement.Text("layer") == "air") return layers.air;
        statement.Fail("unknown layer " + statement.Text("layer"));
    }

    bool IsKeptClear(vec2 at) const {
        return std::ranges::any_of(clearings, [&](const Statement& clearing) {
            // Dividing by the radii turns the ellipse into a unit circle. With radii of 4 and 2,
            // an offset of (2,1) gives 0.71 and is inside; a point right on the edge is not.
            return glm::length((at - clearing.Pair("at")) / clearing.Pair("radii")) < 1;
        });
    }

    void AddShadow(vec3 foot, float size, vec3 colour, Chance& chance) {
        // Shadows go to the ground layer whatever layer the prop is in, 0.03 above its foot so
        // that they do not lie in the same plane as level ground.
        layers.ground.Add(Patch(foot + vec3(0.12f * size, 0.03f, 0.04f * size),
                                vec2(0.34f, 0.3f) * size, colour, colour, chance));
    }

    const Terrain& terrain;
    std::vector<Statement> clearings;
};

}  // namespace

Layers Furnish(const Script& script, const Terrain& terrain) {
    PropCatalogue catalogue = NatureProps();
    catalogue.merge(WatersideProps());
    catalogue.merge(BuildingProps());

    Placer placer(script, terrain);
    for (const Statement& statement : script.Statements()) {
        if (const auto prop = catalogue.find(statement.Word()); prop != catalogue.end()) {
            placer.Scatter(statement, prop->second);
        } else if (statement.Word() == "path") {
            placer.LayPath(statement);
        } else if (statement.Word() == "yard") {
            placer.LayYard(statement);
        } else if (!settings.contains(statement.Word())) {
            statement.Fail("unknown word " + statement.Word());
        }
    }
    // A member of a local object is not moved on return by itself; without the move, all three
    // layers would be copied.
    return std::move(placer.layers);
}

}  // namespace brinvale::bake
