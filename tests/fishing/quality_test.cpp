/*
 * Checks how a catch is rated on screen: a bar of stars in two layers, a slider that moves the
 * row, and a weight that counts up. The bar fills by record points, ten to a star, and its notes
 * are read back from the audio device's list of played sounds. Animations are given a little more
 * than their nominal time before their final state is read. The weight is compared as finished
 * rich text, so its unit, rounding and markup are all covered.
 */
#include <gmock/gmock.h>

#include "attempt_stage.h"
#include "engine/animation/animator.h"
#include "engine/ui/shine_effect.h"
#include "fishing/quality/quality_view.h"
#include "fishing/quality/stars_slider.h"
#include "foundations/kit/kit.h"
#include "foundations/sound/sound_player.h"

namespace brinvale {
namespace {

using testing::ElementsAre;

struct StarsBarTest : testing::Test, AttemptStage {
    // The bar is a member initializer, so it already exists when the sound player is built here.
    StarsBarTest() { BuildSoundPlayer(scene); }

    /// The star points that a layer shows in each of the first five stars, and in the last.
    std::vector<int> Shown(bool previous = false) const {
        std::vector<int> points;
        // Index 9 is the last star, which shows whether a fill ran on to the end of the bar.
        for (const int index : {0, 1, 2, 3, 4, 9}) {
            const StarBarItem& item = bar.Items()[index];
            points.push_back(
                RoundToInt(10 * (previous ? item.previousStar : item.newStar).FillAmount()));
        }
        return points;
    }

    std::vector<int> TakeNotes() {
        constexpr std::string_view prefix = "sfx_012_";
        std::vector<int> notes;
        // Empties the device's list as it reads it, so each call returns the notes played since
        // the previous call. The prefix may stand anywhere in the name, and sounds without it are
        // skipped.
        for (const auto& sound : std::exchange(device.audio.played, {})) {
            if (const auto at = sound.name.find(prefix); at != std::string::npos)
                notes.push_back(std::stoi(sound.name.substr(at + prefix.size())));
        }
        return notes;
    }

    StarsBar& bar = BuildStarsBar(canvas, ui::Sized(1000, 100));
};

TEST_F(StarsBarTest, DrawsEachLayerInTenthsOfAStar) {
    // 37 points fill three stars and seven tenths of the fourth. 250 goes past the bar's 100 and
    // shows the same as 100.
    const std::pair<int, std::vector<int>> cases[] = {{37, {10, 10, 10, 7, 0, 0}},
                                                      {100, {10, 10, 10, 10, 10, 10}},
                                                      {0, {0, 0, 0, 0, 0, 0}},
                                                      {250, {10, 10, 10, 10, 10, 10}}};
    for (const auto& [record, points] : cases) {
        bar.SetPreviousRecord(record);
        EXPECT_EQ(Shown(true), points) << record;
        EXPECT_THAT(Shown(), testing::Each(0)) << "the other layer";
    }
}

TEST_F(StarsBarTest, PlaysANoteForEveryWholeStar) {
    // 35 plays the same three notes as 30, for its half star is silent. The second round hears
    // them again from 1, so the animation starts from an empty bar each time.
    for (const int record : {30, 35}) {
        bar.StartNewRecordAnimation(1, record);
        RunFor(1.2f);
        EXPECT_THAT(TakeNotes(), ElementsAre(1, 2, 3)) << record;
        EXPECT_THAT(Shown(), ElementsAre(10, 10, 10, record - 30, 0, 0));
    }
}

TEST_F(StarsBarTest, FillsOnFromARecordAndEndsWithANoteAndAShine) {
    bar.StartNewRecordAnimationFrom(1, 30, 45);
    // Read before any frame has run: the starting record is drawn at once, not animated.
    EXPECT_THAT(Shown(), ElementsAre(10, 10, 10, 0, 0, 0));
    RunFor(1.1f);
    // Note 4 belongs to the star completed at 40. Note 5 marks the end at 45, although that star
    // is only half full; a fill from nothing to 35 has no such closing note.
    EXPECT_THAT(TakeNotes(), ElementsAre(4, 5));
    EXPECT_THAT(Shown(), ElementsAre(10, 10, 10, 10, 5, 0));
    EXPECT_TRUE(bar.Items().front().shine.IsPlaying());
}

TEST_F(StarsBarTest, AFillBeyondTheLastStarEndsFull) {
    // Covers running past the end on the way up and having no room left at the start. Neither may
    // report an error.
    for (const int start : {0, 100}) {
        bar.StartNewRecordAnimationFrom(1, start, 180);
        RunFor(1.2f);
        EXPECT_THAT(Shown(), testing::Each(10));
    }
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(StarsBarTest, BouncesOnlyTheStarsOfTheRecord) {
    bar.StartBounceAnimation(1, 25);
    RunFor(2);
    // 25 points reach into the third star, so it bounces with the first two, while the fourth
    // rests.
    EXPECT_EQ(bar.Items()[2].bounceAnimation.CurrentState(), "bounce");
    EXPECT_EQ(bar.Items()[3].bounceAnimation.CurrentState(), "rest");
}

TEST(StarsSliderTest, KeepsTheRowBetweenItsLimitsAndAtItsHeight) {
    Stage stage;
    const auto at = [&](Vector3 position) -> SceneObject& {
        SceneObject& object = stage.scene.AddChild("Mark");
        object.SetLocalPosition(position);
        return object;
    };
    SceneObject& row = at({0, 7, 0});
    auto& slider = row.Add<StarsSlider>({row, at({-100, 0, 0}), at({300, 0, 0})});
    // Halfway between -100 and 300 is 100, and progress outside 0 to 1 stops at the nearer limit.
    // The height stays 7, though both marks lie at 0.
    for (const auto& [progress, x] : {std::pair(0.5f, 100), {-1, -100}, {2, 300}}) {
        slider.SetProgress(progress);
        EXPECT_EQ(row.LocalPosition(), Vector3(x, 7, 0));
    }
}

struct WeightTest : testing::Test, AttemptStage {
    WeightIncremental& weight =
        BuildWeight(canvas, data.account.playerSettings, theme::title, ui::Sized(600, 100));
};

TEST_F(WeightTest, IsWrittenInThePlayersUnitAndItsFractionCarries) {
    const std::tuple<WeightUnits, float, std::string> cases[] = {
        {WeightUnits::KG, 2.5f, "2<size=88%>.50000 KG</size>"},
        {WeightUnits::LBS, 2.5f, "5<size=88%>.51156 LBS</size>"},
        {WeightUnits::KG, 1.999999f, "2<size=88%>.00000 KG</size>"}};
    // The unit is changed on the settings after the weight was built, so it has to be read at each
    // call. 2.5 kilograms times 2.20462 is 5.51156 pounds. 1.999999 rounds to 2.00000 at five
    // decimals, and that carry must reach the large whole part, which would otherwise read 1.
    for (const auto& [units, kilograms, text] : cases) {
        data.account.playerSettings.WeightUnits = units;
        weight.SetNumberInText(kilograms);
        EXPECT_EQ(TextOf("Weight"), text);
    }
}

TEST_F(WeightTest, CountsUpButNeverDown) {
    weight.StartIncrement(9, 1);
    RunFor(0.5f);
    // Half of the second takes the count to about 4.5, and the large part shows the whole number.
    EXPECT_THAT(TextOf("Weight"), testing::StartsWith("4<"));
    RunFor(0.6f);
    EXPECT_EQ(TextOf("Weight"), "9<size=88%>.00000 KG</size>");

    weight.StartIncrementFrom(9, 3, 1);
    RunFrame();
    // Going from 9 to 3 is not animated: the lower number is there after a single frame.
    EXPECT_EQ(TextOf("Weight"), "3<size=88%>.00000 KG</size>");
}

}  // namespace
}  // namespace brinvale
