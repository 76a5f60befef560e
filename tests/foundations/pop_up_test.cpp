/*
 * Opens and closes pop-ups, sliding bars, fades, dialogs and full screens on one canvas and checks
 * which callbacks run and what is left to see or touch. Many callbacks append a letter to a shared
 * trace, so one string comparison verifies both order and count. Opening and closing take time, so
 * a test advances the stage between an action and the check of its outcome.
 */
#include "foundations/data/listen.h"
#include "foundations/dialog/simple_dialog.h"
#include "foundations/foundation_data.h"
#include "foundations/kit/kit.h"
#include "foundations/popups/fades.h"
#include "foundations/screens/screen_transitions.h"
#include "foundations/screens/screens_manager.h"
#include "support/stage.h"

#include <gmock/gmock.h>

namespace brinvale {
namespace {

using Word = DictionaryKeys;

struct InterfaceTest : testing::Test {
    // Press and release each get a frame of their own, so a tap advances the stage by two frames.
    void TapAt(Vector2 point) {
        stage.engine.input.Press(point);
        stage.RunFrame();
        stage.engine.input.Release(point);
        stage.RunFrame();
    }
    void Tap(std::string_view name) {
        TapAt(stage.engine.scenes.FindActive(name)->Frame().WorldRect().Center());
    }
    void TapVeil() { TapAt({20, 20}); }
    bool Shows(std::string_view name) { return stage.engine.scenes.FindActive(name) != nullptr; }
    auto Note(char mark) {
        // The callable points back to the fixture, so it may only run while the test lives.
        return [this, mark] { trace += mark; };
    }
    static void Open(const ui::PopUpWidget& popUp) {
        popUp.window.SetActive(true);
        popUp.animations.PopUp();
    }

    // Declared before the stage, so the data, the event and the trace outlive the scene that uses
    // them.
    FoundationData data;
    GameEvent event;
    std::string trace;
    Stage stage;
    SceneObject& canvas = ui::NewCanvas(stage.scene, "Canvas", data, theme::order::PopUps);
};

TEST_F(InterfaceTest, APopUpEndsItsCloseWithTheLastEventThenTheCallbackThenDeactivation) {
    const auto popUp = ui::PopUp(canvas, "Bait", "Bait");
    Listen(event, canvas, Note('e'));
    Listen(data.onPopUpClosed, canvas, Note('-'));
    Open(popUp);
    stage.RunFor(0.5f);

    popUp.animations.PopOut(false, nullptr, Note('x'));
    // The second call takes over: x never runs. The callback finds the pop-up still active and
    // notes c; a question mark would mean it had been deactivated first.
    popUp.animations.PopOut(true, &event, [&] { trace += Shows("Bait") ? 'c' : '?'; });
    stage.RunFor(0.5f);
    EXPECT_EQ(trace, "--ec");
    EXPECT_FALSE(Shows("Bait"));
    EXPECT_EQ(stage.engine.ui.ObjectAt({20, 20}), nullptr);
}

TEST_F(InterfaceTest, TheVeilTakesTapsOnceFadedInAndASharedOneGoesWithEitherPopUp) {
    const auto under = ui::PopUp(canvas, "Under", "");
    const auto over = ui::PopUp(canvas, "Over", "");
    under.animations.settings.selfBgId = over.animations.settings.selfBgId = "";
    under.animations.SetTouchBGDelegate(Note('v'));
    Open(under);
    // Straight after opening, the veil does not take taps yet.
    TapVeil();
    EXPECT_EQ(trace, "");
    stage.RunFor(0.5f);
    TapVeil();
    EXPECT_EQ(trace, "v");

    Open(over);
    stage.RunFor(0.5f);
    over.animations.PopOut();
    stage.RunFor(0.5f);
    EXPECT_TRUE(Shows("Under"));
    EXPECT_EQ(stage.engine.ui.ObjectAt({20, 20}), nullptr);
}

TEST_F(InterfaceTest, ASlideClearsTheCanvasAndIgnoresItsOppositeUntilItEnds) {
    SceneObject& bar = canvas.AddChild("Bar", ui::Sized(200, 100));
    UIAnimations& slide = ui::Sliding(bar, Positions::Left);
    stage.RunFrame();
    const Vector3 home = bar.Position();

    slide.Hide();
    stage.RunFrames(3);
    // Comes three frames into the slide and is dropped, not queued: half a second later the bar is
    // still hidden.
    slide.Unhide();
    stage.RunFor(0.5f);
    EXPECT_TRUE(slide.IsHidden());
    EXPECT_FLOAT_EQ(bar.Position().x, -160);

    slide.Unhide();
    stage.RunFrames(3);
    slide.Hide();
    stage.RunFor(0.5f);
    EXPECT_FALSE(slide.IsHidden());
    EXPECT_EQ(bar.Position(), home);
}

TEST_F(InterfaceTest, AFadeInAfterAFadeOutStays) {
    SceneObject& panel = canvas.AddChild("Panel");
    auto& group = panel.Add<CanvasGroup>();
    auto& fade = panel.Add<UIElementFade>({.canvasGroups = {&group}});
    stage.RunFor(0.5f);
    fade.FadeOut();
    stage.RunFor(0.5f);
    EXPECT_FALSE(panel.IsActive());

    // The fade-out ended by deactivating the panel, so it has to be activated before fading in.
    // That deactivation must not strike again later.
    panel.SetActive(true);
    fade.FadeIn();
    stage.RunFor(0.5f);
    EXPECT_TRUE(panel.IsActive());
    EXPECT_EQ(group.Alpha(), 1);
}

TEST_F(InterfaceTest, TheCoverReportsBlackAndGoesAwayAfterFadingIn) {
    ScreenTransitions& cover = ui::Cover(canvas);
    cover.onTransitionFilled.Add(canvas, Note('f'));
    cover.onTransitionEnded.Add(canvas, Note('e'));
    // It is the picture behind that fades out, while the cover turns opaque; FadeIn clears the
    // cover again.
    cover.FadeOut();
    stage.RunFor(1);
    EXPECT_EQ(canvas.FindInChildren<Image>()->Alpha(), 1);
    cover.FadeIn();
    stage.RunFor(1);
    EXPECT_EQ(trace, "fe");
    EXPECT_FALSE(Shows("Cover"));
}

struct DialogTest : InterfaceTest {
    DialogTest() {
        BuildSimpleDialog(canvas, [](const std::string& line) { Log("{}", line); });
    }
    void Ask() {
        request.SetOptionsDialog("Leave?", "ann@example.org", Note('y'), Word::SimpleDialog_YES,
                                 Word::SimpleDialog_NO);
    }
    void Answer(std::string_view control) {
        stage.RunFor(0.5f);
        control.empty() ? TapVeil() : Tap(control);
        stage.RunFor(0.5f);
    }

    SimpleDialogData& request = data.simpleDialogData;
};

TEST_F(DialogTest, EachWayOfClosingRunsItsOwnCallbacks) {
    Listen(event, canvas, Note('c'));
    // Yes runs its action without the close event, No raises the close event before its own
    // action, and closing by button or veil raises the event alone. With UseCloseOkButton the last
    // two act as Yes.
    const std::tuple<const char*, bool, const char*> cases[] = {
        {"Yes", false, "y"}, {"No", false, "cn"},  {"Close", false, "c"},
        {"", false, "c"},    {"Close", true, "y"}, {"", true, "y"}};
    for (const auto& [control, closeIsOk, expected] : cases) {
        // Goes before the request it is meant for; the other two settings follow it.
        if (closeIsOk) request.UseCloseOkButton();
        Ask();
        request.SetRedButtonAction(Note('n'));
        request.SetOnCloseDialogEvent(&event);
        Answer(control);
        EXPECT_EQ(std::exchange(trace, ""), expected) << control;
        EXPECT_FALSE(Shows("SimpleDialog"));
    }
    EXPECT_EQ(stage.Logged("example.org"), 0);
}

TEST_F(DialogTest, AReplacingRequestDoesNotInheritCloseAsOk) {
    request.UseCloseOkButton();
    request.SetOkDialog("Escaped", "", Note('x'), Word::SimpleDialog_OK);
    // The first request used up the setting, so this one does not get it. No has no action here
    // and runs nothing, neither y nor the replaced x.
    Ask();
    Answer("No");
    EXPECT_EQ(trace, "");
}

TEST_F(DialogTest, ADialogOpenedFromACallbackStays) {
    request.SetOkDialog(
        "First", "", [&] { request.SetFinishNowDialog("Second", "", Note('f'), 12345); },
        Word::SimpleDialog_OK);
    Answer("Yes");
    // Half a second has passed since the tap, so the first dialog has finished closing without
    // taking the second or the veil along.
    ASSERT_TRUE(Shows("FinishNow"));
    EXPECT_FALSE(Shows("Yes"));
    EXPECT_NE(stage.engine.ui.ObjectAt({20, 20}), nullptr);
    Answer("FinishNow");
    EXPECT_EQ(trace, "f");
}

struct Screen : IScreenable {
    Screen(ScreenKey id, ui::ScreenWidget frame) : IScreenable(id), frame(frame) {}
    void OpenScreen() override {
        SetOpened(true);
        frame.animation.Open();
    }
    void CloseScreen(bool triggerEvent) override {
        SetOpened(false);
        // The flag changes at once but the counter only after the closing animation, and only if
        // triggerEvent is true. The callback holds this, so the screen must live until then.
        frame.animation.Close([this, triggerEvent] { mainInterfaceShown += triggerEvent; });
    }

    ui::ScreenWidget frame;
    int mainInterfaceShown = 0;
};

TEST_F(InterfaceTest, TheSwitcherClosesOneScreenBeforeOpeningTheNext) {
    Screen shop({"Shop"}, ui::FullScreen(canvas, "Shop", ""));
    Screen map({"Worldmap"}, ui::FullScreen(canvas, "Map", ""));
    auto& manager = canvas.Add<ScreensManager>({{&shop, &map},
                                                data.someScreenIsOpened,
                                                [note = Note('b')](ScreenKey) { note(); },
                                                [](const std::string&) {}});

    manager.OpenFromButton(shop.ScreenId());
    EXPECT_TRUE(Shows("Shop"));
    const Vector2 bodyWhileOpening = shop.frame.body.Frame().Size();
    stage.RunFor(0.5f);
    EXPECT_NEAR(shop.frame.body.Frame().Size().y, bodyWhileOpening.y, 0.01f);

    manager.Open(map.ScreenId());
    stage.RunFor(0.28f);
    // The gap shows the order: the shop has gone and the map has not appeared yet.
    EXPECT_FALSE(Shows("Shop") || Shows("Map"));
    stage.RunFor(0.5f);
    manager.CheckIfSomeScreenIsOpened();
    EXPECT_TRUE(Shows("Map") && data.someScreenIsOpened.Value);

    manager.CloseAnyScreenOpen();
    stage.RunFor(0.5f);
    // Switching closes the shop without the event, while closing for good gives it to the map. The
    // single b comes from OpenFromButton; Open leaves no mark.
    EXPECT_EQ(shop.mainInterfaceShown, 0);
    EXPECT_EQ(map.mainInterfaceShown, 1);
    EXPECT_EQ(trace, "b");
}

TEST_F(InterfaceTest, AskingForTheOpenScreenDoesNothing) {
    Screen shop({"Shop"}, ui::FullScreen(canvas, "Shop", ""));
    Screen map({"Worldmap"}, ui::FullScreen(canvas, "Map", ""));
    std::vector<std::string> breadcrumbs;
    auto& manager = canvas.Add<ScreensManager>(
        {{&shop, &map}, data.someScreenIsOpened, {}, [&breadcrumbs](const std::string& line) {
             breadcrumbs.push_back(line);
         }});
    manager.Open(shop.ScreenId());
    stage.RunFor(0.5f);

    manager.Open(shop.ScreenId());
    stage.RunFor(0.5f);
    EXPECT_TRUE(Shows("Shop") && shop.IsOpened());
    EXPECT_FALSE(Shows("Map") || map.IsOpened());
    EXPECT_EQ(shop.mainInterfaceShown, 0);
    // One line for two calls: the repeated request is not reported.
    EXPECT_THAT(breadcrumbs, testing::ElementsAre("Screen that is open: Shop"));

    // A screen that no one built opens nothing, but the open one still closes first.
    manager.Open({"OrderBoard"});
    stage.RunFor(0.5f);
    EXPECT_FALSE(shop.IsOpened() || map.IsOpened());
    // The shop closed as for a switch, without the event, even though no screen followed.
    EXPECT_EQ(shop.mainInterfaceShown, 0);
}

}  // namespace
}  // namespace brinvale
