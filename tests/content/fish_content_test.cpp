/*
 * Checks the fish and baits of each location against the species table and the files that the game
 * loads. The fixture keeps the table rows of one location and finds its models, either as single
 * client files for Belize or in the server's bundles for the others. One test covers ranks,
 * weights and bait pictures; the other plays each fish's animations on a stage.
 */
#include <gmock/gmock.h>

#include <set>

#include "bake/common/files.h"
#include "bake/common/table.h"
#include "engine/animation/animator.h"
#include "engine/world/model/bundle.h"
#include "support/stage.h"

namespace brinvale {
namespace {

using bake::ReadFile;

/// The fish and baits of one location, read as the client reads them.
class LocationContent : public testing::TestWithParam<std::string> {
protected:
    LocationContent() {
        // The table holds the fish of all locations, so the rows of the others are dropped before
        // each test.
        std::erase_if(species, [](auto& row) { return row.Text("location") != GetParam(); });
    }

    static bool IsBuiltIn() { return GetParam() == "belize"; }

    static Bundle ReadBundle(const std::string& kind) {
        // For tokyo_bay and "bait" the file is tokyo_bay_bait_v1.
        return Bundle(ReadFile(SERVER_CONTENT "/bundles/" + GetParam() + "_" + kind + "_v1"));
    }

    ModelPtr FindFish(const std::string& name) {
        if (IsBuiltIn()) {
            return std::make_shared<Model>(name,
                                           ReadFile(CLIENT_CONTENT "/Fishes/" + name + ".glb"));
        }
        // Read at the first lookup and kept, so the test's ten fish share one bundle.
        if (!fishes) fishes = ReadBundle("fishes");
        return fishes->FindModel(name);
    }

    std::vector<bake::Row> species = bake::ReadTable(CONTENT_SOURCES "/tables/fish.tsv");
    std::optional<Bundle> fishes;
};

TEST_P(LocationContent, HasTenRankedFishEndingInTheLegendAndABaitForEach) {
    std::optional<Bundle> baits;
    if (!IsBuiltIn()) baits = ReadBundle("bait");
    // A multiset keeps duplicates, so a rank given twice fails the comparison below, where a set
    // would hide it.
    std::multiset<int> ranks;
    for (const bake::Row& row : species) {
        const std::string bait = "bait_" + row.Text("name");
        SCOPED_TRACE(bait);
        ranks.insert(int(row.Number("rank")));
        // Holds both ways: rank 10 must be legendary, and no other rank may be.
        EXPECT_EQ(row.Number("legendary") == 1, row.Number("rank") == 10);
        EXPECT_LT(row.Number("min_kg"), row.Number("max_kg"));
        // For Belize, where baits is empty, the file must exist and begin with the first four
        // bytes of the PNG signature.
        EXPECT_TRUE(baits
                        ? baits->FindTexture(bait) != nullptr
                        : ReadFile(CLIENT_CONTENT "/bait/" + bait + ".png").starts_with("\x89PNG"));
    }
    EXPECT_THAT(ranks, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
}

TEST_P(LocationContent, EveryFishWrigglesAboutItsMouthAndSwims) {
    for (const bake::Row& row : species) {
        SCOPED_TRACE(row.Text("name"));
        const ModelPtr model = FindFish("fish_" + row.Text("name"));
        ASSERT_TRUE(model);
        Stage stage;
        SceneObject& fish = model->Instantiate(stage.scene);
        const SceneObject* animated = fish.FindDescendant("model");
        const SceneObject* mouth = fish.FindDescendant("mouth");
        const SceneObject* tail = fish.FindDescendant("spine7");
        ASSERT_TRUE(animated && mouth && tail);
        Animator* animator = animated->Find<Animator>();
        ASSERT_TRUE(animator);

        // Taken before the trigger, as the resting place against which the wriggle is measured.
        const Vector3 hook = mouth->Position();
        EXPECT_LT(glm::distance(hook, Vector3(-0.5f, 0, 0)), 0.1f);
        animator->SetTrigger("catch");
        // Stops while the tail is swung out sideways, so the mouth is compared in mid-movement,
        // when a fish turning about another point would have shifted it.
        EXPECT_TRUE(stage.RunUntil([&] { return std::abs(tail->Position().z) > 0.08f; }, 1));
        EXPECT_EQ(animator->CurrentState(), "Catched");
        EXPECT_LT(glm::distance(mouth->Position(), hook), 1e-4f);
        // The catch ends by itself, without a further trigger.
        EXPECT_TRUE(stage.RunUntil([&] { return animator->CurrentState() == "Default"; }, 2));

        animator->SetTrigger("swim");
        // Swimming must still be running after 1.5 s, unlike the catch, which falls back to
        // "Default".
        stage.RunFor(1.5f);
        EXPECT_EQ(animator->CurrentState(), "swim");
        EXPECT_THAT(stage.errors, testing::IsEmpty());
    }
}

// GoogleTest allows only letters, digits and underscores in these names, so a location's name must
// keep to them.
INSTANTIATE_TEST_SUITE_P(, LocationContent,
                         testing::Values("belize", "lake_george", "dalalven", "tokyo_bay",
                                         "konigssee"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace brinvale
