/*
 * Loads the shipped location scenes and the rod model into a Stage and checks their nodes, sizes
 * and geometry. The parameterised tests run once for each location name listed near the end, and
 * fetch the model and the throw areas through helpers that read that name. The screen checks
 * project scene vertices through a camera and compare them with outlines stored as fractions of
 * the screen. The last two tests cover the birds' movement and the rod's markers.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "bake/common/files.h"
#include "engine/animation/animator.h"
#include "engine/world/camera.h"
#include "engine/world/light.h"
#include "engine/world/mesh_renderer.h"
#include "engine/world/model/bundle.h"
#include "support/stage.h"

namespace brinvale {
namespace {

using bake::ReadFile;

ModelPtr BuiltInModel(const std::string& name) {
    return std::make_shared<Model>(name, ReadFile(CLIENT_CONTENT "/" + name + ".glb"));
}

class LocationScenery : public testing::TestWithParam<std::string> {
protected:
    static ModelPtr Scene() {
        // Belize is a .glb in the client's content; the other locations come from a server bundle
        // holding a model of the same name, so tokyo_bay is read from bundles/tokyo_bay_scene_v1.
        if (GetParam() == "belize") return BuiltInModel("scenes/Belize");
        const Bundle bundle(ReadFile(SERVER_CONTENT "/bundles/" + GetParam() + "_scene_v1"));
        return bundle.FindModel(GetParam());
    }

    static std::vector<Vector2> ThrowArea(const std::string& folder) {
        const auto area = nlohmann::json::parse(
            ReadFile(CLIENT_CONTENT "/" + folder + "/" + GetParam() + ".json"));
        std::vector<Vector2> points;
        for (const auto& point : area.at("points"))
            points.emplace_back(point.at(0).get<float>(), point.at(1).get<float>());
        return points;
    }
};

/// Positive when `point` lies to the left of the line from `from` to `to`.
float SideOf(Vector2 from, Vector2 to, Vector2 point) {
    // This is a cross product with y pointing up: from (0, 0) to (1, 0), the point (0, 1) gives 1
    // and lies to the left. A point on the line gives 0.
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

/// The corners run clockwise.
bool IsWithin(const std::vector<Vector2>& convex, Vector2 point) {
    // The remainder joins the last corner back to the first. A point on an edge counts as inside,
    // and an empty list would hold every point.
    for (size_t corner = 0; corner < convex.size(); ++corner) {
        if (SideOf(convex[corner], convex[(corner + 1) % convex.size()], point) > 0) return false;
    }
    return true;
}

TEST_P(LocationScenery, HasItsLightsAndPreviewsAndIsCheapToDraw) {
    Stage stage;
    const SceneObject& scene = Scene()->Instantiate(stage.scene);
    for (const char* name : {"Sun", "Light-Rod", "Light-Fishes"}) {
        ASSERT_TRUE(scene.FindDescendant(name)) << name;
        EXPECT_TRUE(scene.FindDescendant(name)->Find<Light>()) << name;
    }
    EXPECT_TRUE(scene.FindInChildren<Environment>());

    size_t triangles = 0;
    // Three indices make one triangle.
    for (const MeshRenderer* part : MeshRenderersIn(scene))
        triangles += part->GetMesh().indices.size() / 3;
    EXPECT_LE(triangles, 15'000u);
    EXPECT_LE(MeshRenderersIn(scene).size(), 8u);

    for (const std::string folder : {"/LocationPreview/", "/LocationPreviewSmall/"}) {
        EXPECT_TRUE(ReadFile(CLIENT_CONTENT + folder + GetParam() + ".png").starts_with("\x89PNG"));
    }
}

TEST_P(LocationScenery, ThrowAreasAreConvexAndShowOnlyWaterOnEveryScreen) {
    const std::vector<Vector2> polygon = ThrowArea("Shapes"), corners = ThrowArea("SquaredShapes");
    ASSERT_GE(polygon.size(), 3u);
    // A dent in the outline, or corners listed anticlockwise, would put some corner to the left of
    // an edge and fail here.
    for (Vector2 corner : polygon) EXPECT_TRUE(IsWithin(polygon, corner));
    ASSERT_EQ(corners.size(), 2u);
    const std::vector<Vector2> rectangle = {
        corners[0], {corners[0].x, corners[1].y}, corners[1], {corners[1].x, corners[0].y}};
    // IsWithin would reject every inner point if the two stored corners made the rectangle run
    // anticlockwise, and the loop below would then pass without testing it. This point rules that
    // out.
    EXPECT_TRUE(IsWithin(rectangle, {0.5f, 0.4f}));

    const ModelPtr model = Scene();
    // The two screens have width to height ratios of 0.45 and 0.75, so scenery is tested at
    // different places across the view.
    for (const Vector2 screen : {Vector2(900, 2000), Vector2(1500, 2000)}) {
        Stage stage(screen);
        auto& camera = stage.scene.AddChild("Camera").Add<Camera>({.fieldOfView = 63});
        camera.Object().SetLocalPosition({0, 5, 0});
        camera.Object().SetLocalEulerAngles({11, 0, 0});
        const auto* scenery =
            model->Instantiate(stage.scene).FindDescendant("Scenery")->Find<MeshRenderer>();
        for (const MeshVertex& vertex : scenery->GetMesh().vertices) {
            // Whatever lies this far away appears above the throw areas.
            if (vertex.position.z > 60 || vertex.position.y < 0) continue;
            const Vector2 seen = Vector2(camera.WorldToScreenPoint(vertex.position)) / screen;
            // ASSERT ends the test at the first vertex found inside, instead of reporting each
            // one.
            ASSERT_FALSE(IsWithin(polygon, seen) || IsWithin(rectangle, seen))
                << "at x " << vertex.position.x << ", z " << vertex.position.z;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Locations, LocationScenery,
                         testing::Values("belize", "lake_george", "dalalven", "tokyo_bay",
                                         "konigssee"),
                         [](const auto& info) { return info.param; });

TEST(Scenery, BirdsSoarByThemselves) {
    Stage stage;
    const SceneObject* birds =
        BuiltInModel("scenes/Belize")->Instantiate(stage.scene).FindDescendant("Birds");
    // The first reading waits until the stage has run a little, so a step from the rest pose into
    // the animation does not count as flight.
    stage.RunFor(0.1f);
    const Vector3 before = birds->Position();
    stage.RunFor(2);
    EXPECT_GT(glm::distance(birds->Position(), before), 1);
}

TEST(Scenery, RodMarkersFollowItsBlendShapes) {
    Stage stage;
    const SceneObject& rod = BuiltInModel("models/rod")->Instantiate(stage.scene);
    const Mesh& body = rod.FindDescendant("rod.body")->Find<MeshRenderer>()->GetMesh();
    const auto marker = [&](const std::string& name) {
        return rod.FindDescendant(name)->Position();
    };
    ASSERT_EQ(body.blendShapes.size(), 2u);
    EXPECT_GT(marker("tip_down").z, 0.5f);
    EXPECT_LT(marker("tip_up").z, -0.3f);

    for (const std::string name : {"guide_1", "guide_3", "guide_5", "tip"}) {
        // The vertex closest to the marker at rest stands for the spot on the rod that the marker
        // has to follow.
        const auto nearest = std::ranges::min_element(
            body.vertices, {}, [&, at = marker(name)](const MeshVertex& vertex) {
                return glm::distance(vertex.position, at);
            });
        for (const size_t shape : {0, 1}) {
            // A blend shape holds one offset per vertex in the order of the mesh, so the vertex's
            // index finds its offset. Shape 0 is matched with the _down markers and shape 1 with
            // the _up ones.
            const Vector3 bent = nearest->position +
                                 body.blendShapes[shape][nearest - body.vertices.begin()].position;
            EXPECT_LT(glm::distance(bent, marker(name + (shape ? "_up" : "_down"))), 0.06f) << name;
        }
    }
}

}  // namespace
}  // namespace brinvale
