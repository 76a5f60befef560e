/*
 * Tests the scale that the lab gives a fish by its weight, and the figures on the research screen.
 * The size tests call the curve directly. The screen tests build real text objects on a stage,
 * pass in a fish made by Fish and read back what the screen wrote.
 */
#include <gmock/gmock.h>

#include "engine/ui/text.h"
#include "foundations/language/language_dictionary_definition.h"
#include "model/account/settings.h"
#include "model/worldmap/fish_lab_list.h"
#include "support/stage.h"
#include "worldmap/lab/fish_lab_research_screen.h"
#include "worldmap/lab/fish_lab_size_system.h"

namespace brinvale {
namespace {

// Weights below or above the curve's range take the scale at its nearer end: -3 gives 0.6, as 0
// does, and 5000 gives 1.6, as 1000 does.
TEST(LabSizes, GrowFromTheSmallestToTheLargestScaleWithFlatEnds) {
    const FishLabSizeSystem sizes{0.6f, 1.6f};
    EXPECT_FLOAT_EQ(sizes.GetScale(0), 0.6f);
    EXPECT_FLOAT_EQ(sizes.GetScale(1000), 1.6f);
    EXPECT_FLOAT_EQ(sizes.GetScale(5000), 1.6f);
    EXPECT_FLOAT_EQ(sizes.GetScale(-3), 0.6f);
    EXPECT_FLOAT_EQ(FishLabSizeSystem::Curve(10), 0.4f);
    EXPECT_FLOAT_EQ(FishLabSizeSystem::Curve(15), 0.425f) << "half way between two keys";
    // Flat at both keys: the first step past one moves far less than the steps in the middle.
    const float start = FishLabSizeSystem::Curve(10.1f) - FishLabSizeSystem::Curve(10);
    const float middle = FishLabSizeSystem::Curve(15.1f) - FishLabSizeSystem::Curve(15);
    EXPECT_LT(start, middle / 10);
    // The curve must never fall between the keys, or a heavier fish could look smaller. Steps of
    // 0.5 are exact in a float, so the loop does reach 20.
    float last = 0;
    for (float kg = 10; kg <= 20; kg += 0.5f) {
        EXPECT_GE(FishLabSizeSystem::Curve(kg), last);
        last = FishLabSizeSystem::Curve(kg);
    }
}

struct ResearchFigures : testing::Test {
    ResearchFigures() {
        // This runs after the members, screen included, have been built, so the pattern must be
        // looked up when a fish is shown. {0} stands for the present figure and {1} for the next.
        language.SetLanguage({{"upgrade_window_stat_comparition_arrow_green", "{0} > {1}"}});
    }

    LanguageDictionaryDefinition language;
    SOSettings settings;
    Stage stage;
    SceneObject& view = stage.scene.AddChild("View");
    Text& level = view.AddChild("Level").Add<Text>();
    Text& stars = view.AddChild("Stars").Add<Text>();
    Text& weight = view.AddChild("Weight").Add<Text>();
    Text& price = view.AddChild("Price").Add<Text>();
    SceneObject& button = view.AddChild("Research");
    FishLabResearchScreen& screen =
        view.Add<FishLabResearchScreen>({level, stars, weight, price, button, language, settings});
};

// A next level of 0 means that there is none. The other next figures stay filled in, so the screen
// must go by the level alone and not by an empty price or weight.
LabFish Fish(unsigned nextLevel) {
    LabFish fish;
    fish.current_level = {.level = 3, .max_stars = 30, .max_weight = 1.5f};
    fish.next_level = {
        .level = nextLevel, .max_stars = 40, .max_weight = 2.25f, .research_cost = 1500};
    return fish;
}

TEST_F(ResearchFigures, CompareThisLevelWithTheNextAndItsPrice) {
    screen.SetSelectedFishInfo(Fish(4));
    EXPECT_EQ(level.GetText(), "3 > 4");
    EXPECT_EQ(stars.GetText(), "30 > 40");
    EXPECT_EQ(weight.GetText(), "1.50000 KG > 2.25000 KG");
    // Only that a price is shown matters here, not how it is written.
    EXPECT_FALSE(price.GetText().empty());
    EXPECT_TRUE(button.IsActive());

    // Weights are stored in kilograms and converted for display: 1.5 x 2.20462 = 3.30693.
    settings.WeightUnits = WeightUnits::LBS;
    screen.SetSelectedFishInfo(Fish(4));
    EXPECT_EQ(weight.GetText(), "3.30693 LBS > 4.96040 LBS");
}

TEST_F(ResearchFigures, AFullyResearchedFishShowsItsOwnFiguresWithoutTheButton) {
    screen.SetSelectedFishInfo(Fish(0));
    EXPECT_EQ(level.GetText(), "3");
    EXPECT_EQ(stars.GetText(), "30");
    EXPECT_EQ(weight.GetText(), "1.50000 KG");
    EXPECT_FALSE(button.IsActive());
}

}  // namespace
}  // namespace brinvale
