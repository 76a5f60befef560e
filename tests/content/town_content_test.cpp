/*
 * Checks that the town scene and the building models hold the nodes, clips and pictures that are
 * looked up by name, and that the buildings are laid out where the camera and the clouds need
 * them. The tests load .glb files into a Stage and search the resulting objects. The layout test
 * compares positions along z, using a small formula for the tilted camera in place of a real one.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "bake/common/files.h"
#include "engine/animation/animator.h"
#include "engine/world/mesh_renderer.h"
#include "engine/world/model/model.h"
#include "support/stage.h"

namespace brinvale {
namespace {

using bake::ReadFile;

// Each name is a model file, a node inside that model and a picture, so a new entry needs all
// three.
const std::vector<std::string> buildings = {"home",     "restaurant", "fish_tank",
                                            "fish_lab", "sawmill",    "wood_storage"};

SceneObject& Load(Stage& stage, const std::string& name) {
    // The Model is temporary, but the object returned belongs to the stage's scene, so the stage
    // must outlive the reference.
    return Model(name, ReadFile(CLIENT_CONTENT "/" + name + ".glb")).Instantiate(stage.scene);
}

SceneObject& Named(const SceneObject& root, const std::string& name) {
    SceneObject* found = root.FindDescendant(name);
    // Throwing lets lookups be chained without null checks: a missing node fails the test and is
    // named in the message.
    if (!found) throw std::runtime_error("no node " + name);
    return *found;
}

/// Whether the town's camera, looking 55° down at the ground point z with a view `height` tall,
/// sees the ground point `at` with room to spare.
bool Sees(float z, float height, Vector3 at) {
    constexpr float pitch = glm::radians(55.0f), room = 6;
    // Measures how far the point lies from the middle of the view, along the screen's vertical.
    // With z 65 and height 80, a ground point at z 90 gives 25 * 0.82, about 20.5, within the
    // limit of 40 - 6 = 34. The x of the point plays no part.
    const float up = (at.z - z) * std::sin(pitch) + at.y * std::cos(pitch);
    return std::abs(up) < height / 2 - room;
}

TEST(TownContent, TapsFindEveryObjectByItsNameAndItsCollider) {
    Stage stage;
    const SceneObject& town = Load(stage, "scenes/town_ground");
    for (const std::string name : {"HerbParent", "order_board", "ground", "DragPlane"}) {
        const SceneObject& collider = Named(Named(town, name), "collider");
        // The product is zero as soon as one axis is flat, so one comparison covers all three.
        EXPECT_GT(collider.LocalScale().x * collider.LocalScale().y * collider.LocalScale().z, 0)
            << name;
    }
    for (const std::string& building : buildings) {
        const SceneObject& model = Load(stage, "models/town/" + building);
        // The building's node may be the root of the model or lie below it.
        const SceneObject& root = model.name == building ? model : Named(model, building);
        for (const char* part : {"collider", "body", "look_1", "look_2", "look_3", "scaffold",
                                 "bubble", "dust", "arrow", "glow"}) {
            EXPECT_TRUE(root.FindDescendant(part)) << building << " " << part;
        }
        EXPECT_GT(Named(root, "bubble").Position().y, Named(root, "dust").Position().y);
        const auto* animator = model.FindInChildren<Animator>();
        ASSERT_TRUE(animator) << building;
        EXPECT_TRUE(animator->FindClip("pop")) << building;
    }
}

TEST(TownContent, BuildingsCarryTheirOwnParts) {
    Stage stage;
    const SceneObject& tank = Load(stage, "models/town/fish_tank");
    for (int fish = 1; fish <= 8; ++fish)
        EXPECT_TRUE(tank.FindDescendant(fmt::format("fish_{}", fish)));
    // Together with the loop this fixes the number of fish at exactly eight.
    EXPECT_FALSE(tank.FindDescendant("fish_9"));
    for (const char* building : {"fish_tank", "wood_storage"}) {
        EXPECT_TRUE(Load(stage, std::string("models/town/") + building).FindDescendant("label"));
    }
    EXPECT_TRUE(Load(stage, "models/town/restaurant").FindDescendant("doors"));
    EXPECT_TRUE(Load(stage, "models/town/sawmill").FindDescendant("wheel"));
    EXPECT_TRUE(Load(stage, "models/town/home").FindDescendant("smoke"));
}

TEST(TownContent, RevealedBuildingsLieUnderTheirCloudsAndInBothGlides) {
    Stage stage;
    const SceneObject& town = Load(stage, "scenes/town_ground");
    const auto plot = [&](const std::string& name) {
        return Named(town, "plot_" + name).Position();
    };
    const auto span = [&](const std::string& bank) {
        const SceneObject& clouds = Named(town, bank);
        // Adding the node's z turns bounds relative to the node into a range along the town.
        const Bounds bounds = RestBoundsOf(clouds);
        return std::pair(clouds.Position().z + bounds.min.z, clouds.Position().z + bounds.max.z);
    };
    // The glides after each removal on a tall phone and on a tablet: centre and view height.
    const struct {
        int layer;
        std::vector<std::string> revealed;
        std::vector<std::pair<float, float>> glides;
    } layers[] = {{1, {"fish_lab"}, {{65, 80}, {90, 48}}},
                  {2, {"sawmill", "wood_storage"}, {{90, 80}, {124, 48}}}};
    for (const auto& [layer, revealed, glides] : layers) {
        const auto [from, to] = span(fmt::format("CloudBank{}", layer));
        for (const std::string& building : revealed) {
            const Vector3 at = plot(building);
            EXPECT_GT(at.z, from) << building;
            EXPECT_LT(at.z, to) << building;
            for (const auto& [centre, height] : glides)
                EXPECT_TRUE(Sees(centre, height, at)) << building << " from " << centre;
        }
        // The marker numbers start one lower: explore_layer0 goes with CloudBank1, and has to lie
        // within the first 8 units of that bank.
        const float edge = Named(town, fmt::format("explore_layer{}", layer - 1)).Position().z;
        EXPECT_GT(edge, from);
        EXPECT_LT(edge, from + 8);
    }
    for (const char* first : {"home", "restaurant", "fish_tank"}) {
        EXPECT_LT(plot(first).z, span("CloudBank1").first) << first;
        // One of the two views is enough. At height 80 a view reaches about 41 units of flat
        // ground to either side of its centre.
        EXPECT_TRUE(Sees(15, 80, plot(first)) || Sees(40, 80, plot(first))) << first;
    }
    EXPECT_GT(span("PerpetualClouds").first, span("CloudBank2").first);
}

TEST(TownContent, HasItsPictures) {
    std::vector<std::string> pictures = {"town/herb", "town/bubble_bucks", "town/bubble_crystals",
                                         "town/bubble_wood", "town/bubble_check"};
    for (const std::string& building : buildings) pictures.push_back("town/" + building);
    for (const std::string& picture : pictures)
        EXPECT_TRUE(ReadFile(CLIENT_CONTENT "/" + picture + ".png").starts_with("\x89PNG"))
            << picture;
}

}  // namespace
}  // namespace brinvale
