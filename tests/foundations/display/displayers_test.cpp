/*
 * Checks the small displays that follow shared variables: animated counters, translated texts, a
 * stat row and a loading bar. A test attaches a display to one label, changes the variable or the
 * language, lets time pass and compares the text or position on show. The counters carry a resting
 * value between changes, which decides where a count begins and how long it lasts.
 */
#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundations/display/loading_bar.h"
#include "foundations/display/number_text_displayer.h"
#include "foundations/display/stat_container.h"
#include "foundations/display/string_text_displayer.h"
#include "foundations/language/language_dictionary_definition.h"
#include "foundations/language/set_localized_text.h"
#include "foundations/text/number_formater.h"
#include "support/stage.h"

namespace brinvale {
namespace {

class Displayers : public testing::Test {
protected:
    const std::string& ShownAfter(float seconds) {
        stage.RunFor(seconds);
        return text.GetText();
    }

    IntVariable bucks{100};
    UintVariable stars;
    StringVariable location;
    FloatVariable progress;
    LanguageDictionaryDefinition language;
    // The variables and the language are declared before the stage so that they outlive the
    // displays that refer to them.
    Stage stage;
    SceneObject& label = stage.scene.AddChild("Label", {});
    Text& text = label.Add<Text>();
};

TEST_F(Displayers, ACounterTakesATenthOfASecondAStepUpToItsLimit) {
    label.Add<IntTextDisplayer>(bucks);
    EXPECT_EQ(text.GetText(), "100");
    bucks.SetValue(105);
    // Five steps take half a second, so a quarter of a second in the count is at about 102.5 and
    // shows 102.
    EXPECT_EQ(ShownAfter(0.25f), "102");
    EXPECT_EQ(ShownAfter(0.3f), "105");
    bucks.SetValue(-5000);
    // 5100 steps at that pace would take 510 seconds. The limit cuts the count short somewhere
    // between 1.1 and 1.25 seconds.
    EXPECT_NE(ShownAfter(1.1f), "-5 000");
    EXPECT_EQ(ShownAfter(0.15f), "-5 000");
}

TEST_F(Displayers, AChangeDuringACountStartsAgainFromTheRestingValue) {
    label.Add<IntTextDisplayer>(bucks);
    bucks.SetValue(150);
    stage.RunFor(1);
    bucks.SetValue(200);
    // The interrupted count never came to rest, so the new one starts from 100 and not from the
    // number on show. After 0.3 of 1.2 seconds it has covered a quarter of the way to 200, which
    // is 125.
    EXPECT_NEAR(std::stoi(ShownAfter(0.3f)), 125, 2);
    bucks.SetValue(100);
    // 100 is still the resting value, so there is nothing to count and it is shown on the next
    // frame.
    EXPECT_EQ(ShownAfter(Stage::frameTime), "100");
}

TEST_F(Displayers, ACountBeyondSinglePrecisionEnds) {
    label.Add<UintTextDisplayer>(stars);
    // 16,777,217 is the first whole number that a float cannot hold, and the two largest values
    // here round to the same float. A count that compared floats could miss its end or not notice
    // the change.
    for (const std::uint32_t value : {16'777'217u, 4'294'967'295u, 4'294'967'294u, 3u}) {
        stars.SetValue(value);
        EXPECT_EQ(ShownAfter(1.3f), NumberFormater::Format(value));
        // Overwrites the label to show that the finished counter has stopped writing to it.
        text.SetText("at rest");
        EXPECT_EQ(ShownAfter(0.1f), "at rest");
    }
}

TEST_F(Displayers, ACounterCatchesUpOnWhatItMissedWhileHidden) {
    label.Add<IntTextDisplayer>(bucks);
    label.SetActive(false);
    bucks.SetValue(7);
    label.SetActive(true);
    // The change was made while the label was inactive, so enabling it has to compare the value
    // again.
    EXPECT_EQ(ShownAfter(1.3f), "7");
}

TEST_F(Displayers, ASharedTextFollowsItsValueAndTheLanguage) {
    text.SetText("untouched");
    label.Add<StringTextDisplayer>({location, &language});
    // Adding the display does not write to a text that others also use; the first change of the
    // value does.
    EXPECT_EQ(ShownAfter(0.1f), "untouched");
    location.SetValue("tokyo_bay");
    EXPECT_EQ(ShownAfter(0.1f), "tokyo_bay");
    EXPECT_EQ(stage.Logged("Translation for tokyo_bay not found"), 1);
    // The value stays the same here, so the new text comes from the change of language alone.
    // Until then the key itself stood in for the missing translation.
    language.SetLanguage({{"tokyo_bay", "Tokyo Bay"}});
    EXPECT_EQ(ShownAfter(0.1f), "Tokyo Bay");
}

TEST_F(Displayers, AFixedTextIsTranslatedEachTimeItIsEnabled) {
    label.Add<SetLocalizedText>({DictionaryKeys::belize, language});
    language.SetLanguage({{"belize", "Belice"}});
    // A change of language does not reach this text by itself: it keeps the key until the label is
    // enabled again.
    EXPECT_EQ(ShownAfter(0.1f), "belize");
    label.SetActive(false);
    label.SetActive(true);
    EXPECT_EQ(text.GetText(), "Belice");
}

TEST_F(Displayers, AStatRowShowsAnImprovementInTheFormAskedFor) {
    language.SetLanguage({{"upgrade_window_stat_level", "Level"},
                          {"upgrade_window_stat_comparition_arrow_white", "{0} to {1}"},
                          {"upgrade_window_stat_comparition_arrow_green", "{0} up to {1}"},
                          {"upgrade_window_stat_comparition_plus_green", "{0} plus {1}"}});
    auto& title = stage.scene.AddChild("Title", {}).Add<Text>();
    auto& line = stage.scene.AddChild("Line");
    auto& row = stage.scene.Add<StatContainer>({title, text, language, line});

    using enum StatSymbol;
    // The requested symbol is used only if the new number is higher. Equal or lower ones, such as
    // 20 and 15 after 20, fall back to the plain "to" form. The plus form shows the difference, so
    // 1500 after 20 reads 1 480, and the arrow form shows the new number itself.
    const std::tuple<std::uint32_t, StatSymbol, const char*, const char*> cases[] = {
        {1500, plus, "", "20 plus 1 480"},
        {21, arrow, "", "20 up to 21"},
        {20, plus, "", "20 to 20"},
        {15, arrow, "1:", "1:20 to 1:15"},
        {25, plus, "x", "xx20 plus x5"}};
    for (const auto& [next, symbol, prefix, shown] : cases) {
        row.DisplayStat(DictionaryKeys::upgrade_window_stat_level, 20, next, symbol, prefix, false);
        EXPECT_EQ(text.GetText(), shown);
    }
    EXPECT_EQ(title.GetText(), "Level");
    // The last argument of each call was false, which hides the separating line.
    EXPECT_FALSE(line.IsActive());
}

TEST_F(Displayers, ABarsEndPieceFollowsItsFillAndStopsAtTheEnd) {
    auto& fill = stage.scene.AddChild("Fill", {.size = {400, 40}});
    auto& image = fill.Add<Image>();
    auto& endPiece = fill.AddChild("EndPiece", {});
    auto& bar = fill.Add<LoadingBar>(
        {endPiece, fill.AddChild("Start", Placement::Around(anchors::left, {0, 0})),
         fill.AddChild("End", Placement::Around(anchors::right, {0, 0}))});
    fill.Add<Bar>({progress, bar});

    progress.SetValue(0.25f);
    stage.RunFrame();
    // The bar is 400 wide with its origin in the middle, so a quarter of it ends at -200 + 100 =
    // -100.
    EXPECT_EQ(endPiece.LocalPosition().x, -100);
    bar.SetProgress(1.5f);
    // Progress beyond 1 is capped for the fill and the end piece alike, which stops at the right
    // edge, 200. Setting it directly needs no frame to take effect.
    EXPECT_EQ(image.FillAmount(), 1);
    EXPECT_EQ(endPiece.LocalPosition().x, 200);
}

}  // namespace
}  // namespace brinvale
