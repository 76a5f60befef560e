/*
 * Sends touches, keys and wheel turns through a canvas and checks which element reacts and how.
 * The fixture builds images, buttons and lists, and the gestures act on the element found under
 * the pointer. Most tests perform a gesture and then compare a click count, a string of recorded
 * events or a position. Positions are in canvas units with y growing upwards.
 */
#include "engine/ui/back_button.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "support/canvas_stage.h"

#include <gtest/gtest.h>

namespace brinvale {
namespace {

// Writes each pointer event it receives as a word, so a whole gesture can be compared as one
// string.
struct Recorder : Component, PressHandler, ClickHandler, HoverHandler, DragHandler {
    void OnPress(const PointerEvent&) override { heard += "press "; }
    void OnRelease(const PointerEvent&) override { heard += "release "; }
    void OnClick(const PointerEvent&) override { heard += "click "; }
    void OnEnter(const PointerEvent&) override { heard += "enter "; }
    void OnExit(const PointerEvent&) override { heard += "exit "; }
    void OnBeginDrag(const PointerEvent&) override { heard += "begin "; }
    void OnDrag(const PointerEvent&) override { heard += "drag "; }
    void OnEndDrag(const PointerEvent&) override { heard += "end "; }
    // Lets a test choose whether a drag needs some distance before it begins.
    bool UsesDragThreshold() const override { return threshold; }

    std::string heard;
    bool threshold = true;
};

struct InputTest : testing::Test, CanvasStage {
    SceneObject& AddImage(SceneObject& parent, Rect area) {
        return AddBox(parent, "Image", area).Add<Image>().Object();
    }
    Button& AddButton(SceneObject& parent, Rect area) {
        auto& button = AddImage(parent, area).Add<Button>();
        // The same counter serves each button made here, so a test with several buttons sees their
        // clicks added together.
        button.onClick.Add(button, [this] { ++clicks; });
        return button;
    }
    /// 500 by 500, with 2000 of content.
    ScrollView& AddList() {
        SceneObject& view = AddBox(canvas, "List", {{0, 0}, {500, 500}});
        return view.Add<ScrollView>({.content = view.AddChild("Content", Placement::Top(2000))});
    }
    SceneObject* At(float x, float y) const { return engine.ui.ObjectAt({x, y}); }

    int clicks = 0;
};

TEST_F(InputTest, HitsFollowOrderMasksGroupsAndShape) {
    SceneObject& back = AddImage(canvas, {{0, 0}, {400, 400}});
    SceneObject& panel = AddBox(canvas, "Panel", {{0, 0}, {200, 200}});
    SceneObject& front = AddImage(panel, {{100, 100}, {300, 300}});
    // The point lies outside the panel, yet its child is hit: a parent does not limit touches
    // until it has a mask. The later image also lies above the earlier one.
    EXPECT_EQ(At(250, 250), &front);
    EXPECT_EQ(At(500, 500), nullptr);

    panel.Add<Mask>();
    EXPECT_EQ(At(250, 250), &back);
    EXPECT_EQ(At(150, 150), &front);

    // A group that lets touches through does so for its children as well, so the image behind is
    // found.
    auto& group = panel.Add<CanvasGroup>({.blocksTouches = false});
    EXPECT_EQ(At(150, 150), &back);
    group.SetBlocksTouches(true);
    // Scaled to nothing, the front image has no area left to hit.
    front.SetLocalScale(0);
    EXPECT_EQ(At(150, 150), &back);
    front.SetLocalScale(1);

    // A canvas of its own with a higher order lifts the back image above the front one.
    back.Add<Canvas>({.sortOrder = 1});
    EXPECT_EQ(At(150, 150), &back);
    back.SetLocalEulerAngles({0, 0, 45});
    // The turned shape is what counts: this point, in a corner of the unturned square, now misses
    // it.
    EXPECT_EQ(At(10, 10), nullptr);
}

TEST_F(InputTest, EventsBubbleAndADragCancelsTheClick) {
    SceneObject& parent = AddBox(canvas, "Parent", {{0, 0}, {200, 200}});
    // The touches land on this image, which handles none of them, so the parent's recorder hears
    // them.
    AddImage(parent, {{0, 0}, {200, 200}});
    auto& recorder = parent.Add<Recorder>();
    const auto slide = [&](float distance) {
        Press({100, 100});
        MoveTo({100 + distance, 100});
        Release();
        return std::exchange(recorder.heard, {});
    };
    // Five units stay below the drag threshold and the click goes through. Fifty begin a drag,
    // which replaces the click.
    EXPECT_EQ(slide(5), "enter press release click exit ");
    EXPECT_EQ(slide(50), "enter press begin drag release end exit ");
    // The finger ends at x = 600, outside the 200 wide image, so exit comes before the drag and
    // not after the release.
    EXPECT_EQ(slide(500), "enter press exit begin drag release end ");
    recorder.threshold = false;
    EXPECT_EQ(slide(1), "enter press begin drag release end exit ");
}

TEST_F(InputTest, PollingSeesBothEndsOfATapWithinOneFrame) {
    // All three inputs arrive before a frame. Polling spreads them over two, so code that looks
    // once a frame misses neither the press nor the release.
    engine.input.Move({5, 5});
    engine.input.Press({10, 10});
    engine.input.Release({13, 14});
    RunFrame();
    EXPECT_EQ(engine.input.FirstTouch()->phase, TouchPhase::Began);
    RunFrame();
    EXPECT_EQ(engine.input.FirstTouch()->phase, TouchPhase::Ended);
    // Measured from the press at (10, 10), not from the earlier move.
    EXPECT_EQ(engine.input.FirstTouch()->delta, Vector2(3, 4));
    RunFrame();
    EXPECT_FALSE(engine.input.FirstTouch());
}

TEST_F(InputTest, AButtonClicksOnlyWhileItMay) {
    // Four attempts follow that must not count: a tap in a resting group, a tap on a resting
    // button, a release outside the button and a cancelled touch.
    auto& group = canvas.Add<CanvasGroup>({.interactable = false});
    Button& button = AddButton(canvas, {{0, 0}, {200, 200}});
    Tap({100, 100});
    group.SetInteractable(true);
    button.SetInteractable(false);
    Tap({100, 100});
    button.SetInteractable(true);
    Press({100, 100});
    MoveTo({300, 100});
    Release();
    Press({100, 100});
    engine.input.Cancel();
    RunFrame();
    EXPECT_EQ(clicks, 0);

    Tap({100, 100});
    EXPECT_EQ(clicks, 1);

    // The button goes away between press and release. The release must neither click nor raise an
    // error.
    Press({100, 100});
    button.Object().Destroy();
    RunFrame();
    Release();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(InputTest, AButtonThatAppearsUnderAFingerTakesNoPartOfItsTouch) {
    Button& button = AddButton(canvas, {{0, 0}, {200, 200}});
    // Shown while the finger is down, as a panel that takes another's place.
    button.Object().SetActive(false);
    Press({100, 100});
    button.Object().SetActive(true);
    Release();
    // Hidden and shown again within a frame, as a screen that is built anew.
    Press({100, 100});
    button.Object().SetActive(false);
    button.Object().SetActive(true);
    Release();
    // Resting when the finger came down, ready when it lifts.
    button.SetInteractable(false);
    Press({100, 100});
    button.SetInteractable(true);
    Release();
    // One check covers the three cases above, since any of them would have raised the count.
    EXPECT_EQ(clicks, 0);

    Tap({100, 100});
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, AListTakesDragsFromItsButtonsAndCoastsToRest) {
    ScrollView& list = AddList();
    // The box is measured from the content's bottom, so 1500 to 2000 is the top quarter, which is
    // what the list shows at first.
    AddButton(list.Content(), {{0, 1500}, {500, 2000}});
    Tap({100, 100});
    EXPECT_EQ(clicks, 1);

    Press({100, 100});
    // The content follows the finger one to one, 5 steps of 25 making 125, with nothing lost to
    // the drag threshold.
    for (int step = 1; step <= 5; ++step) MoveTo({100, 100 + 25 * step});
    EXPECT_NEAR(list.Content().Frame().AnchoredPosition().y, 125, 0.01f);
    Release();
    RunFor(4);
    // Still the single click of the tap: the list took over the press that began on the button.
    // The content then coasts on past 400 and comes to a full stop.
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(list.Content().Frame().AnchoredPosition().y, 400);
    EXPECT_EQ(list.Velocity(), Vector2(0));
}

TEST_F(InputTest, AListSpringsBackAndTheWheelStopsAtItsEnd) {
    ScrollView& list = AddList();
    Press({100, 400});
    MoveTo({100, 100});
    // At rest the content's top edge is at 500. Following the finger fully would bring it to 200;
    // the list resists and it stays between 300 and 450.
    EXPECT_LT(ScreenRectOf(list.Content()).max.y, 450);
    EXPECT_GT(ScreenRectOf(list.Content()).max.y, 300);
    Release();
    RunFor(2);
    EXPECT_EQ(ScreenRectOf(list.Content()).max.y, 500);

    // A wheel turn far enough to reach the end stops exactly there, with the content's bottom edge
    // on the view's.
    engine.input.Scroll({100, 100}, {0, -100});
    RunFor(1);
    EXPECT_EQ(ScreenRectOf(list.Content()).min.y, 0);
    list.SetNormalizedPosition({0, 0.5f});
    // The content can travel 2000 - 500 = 1500, and half of that is 750.
    EXPECT_EQ(ScreenRectOf(list.Content()).min.y, -750);

    // Content shorter than the view has nowhere to scroll and settles against the top.
    list.Content().Frame().SetSize({500, 100});
    RunFor(2);
    EXPECT_EQ(ScreenRectOf(list.Content()).max.y, 500);
}

TEST_F(InputTest, ASidewaysListLeavesVerticalDragsToTheListAroundIt) {
    ScrollView& outer = AddList();
    SceneObject& strip = outer.Content().AddChild("Strip", Placement::Top(500));
    auto& inner = strip.Add<ScrollView>({.content = strip.AddChild("Row", Placement::Left(2000)),
                                         .horizontal = true,
                                         .vertical = false});
    Press({100, 100});
    // The movement is 5 across and 100 up, so the sideways list passes the drag on to the one
    // around it.
    MoveTo({105, 200});
    EXPECT_TRUE(outer.IsDragged());
    EXPECT_FALSE(inner.IsDragged());
}

TEST_F(InputTest, AFieldEditsWholeLettersWithinItsLimit) {
    SceneObject& box = AddImage(canvas, {{0, 0}, {800, 100}});
    auto& hint = box.AddChild("Hint").Add<Text>({.text = "Name"});
    auto& field = box.Add<InputField>({.text = box.AddChild("Text", Placement::Fill()).Add<Text>(),
                                       .placeholder = &hint,
                                       .characterLimit = 5});
    std::string ended;
    field.onEndEdit.Add(field, [&](const std::string& text) { ended += text; });
    // Typed before the field has the keyboard, so it is lost.
    engine.input.Type("unheard");
    Tap({400, 50});
    // The tab is dropped and the limit of five counts letters, not bytes, leaving "Рыбал". Left
    // and Backspace then remove "а", Home and Delete remove "Р", and "é" goes in at the front.
    engine.input.Type("Ры\tбалка");
    for (const Key key : {Key::Left, Key::Backspace, Key::Home, Key::Delete}) {
        engine.input.PressKey(key);
    }
    engine.input.Type("é");
    RunFrame();
    EXPECT_EQ(field.GetText(), "éыбл");
    EXPECT_FALSE(hint.IsEnabled());

    // A tap outside the box ends the edit. The handler appends, so a second call would show as
    // repeated text.
    Tap({400, 900});
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ended, "éыбл");
    field.SetText("");
    EXPECT_TRUE(hint.IsEnabled());
}

TEST_F(InputTest, EscapePressesOnlyTheTopmostCloseControlThatIsNotCovered) {
    std::string pressed;
    // The name is captured by value because the click handler outlives this call.
    const auto closer = [&](SceneObject& parent, Rect area, std::string name) -> SceneObject& {
        Button& button = AddButton(parent, area);
        button.onClick.Add(button, [&pressed, name] { pressed += name; });
        return button.Object().Add<BackButton>().Object();
    };
    const auto escape = [&] {
        engine.input.PressKey(Key::Escape);
        RunFrame();
        // Returns the names pressed and clears them, so each escape is judged by itself.
        return std::exchange(pressed, {});
    };
    EXPECT_EQ(escape(), "");

    // A nearer canvas wins though its control was enabled first.
    SceneObject& upper = AddBox(scene, "Upper", {{0, 0}, {1000, 2000}});
    upper.Add<Canvas>({.sortOrder = 1});
    SceneObject& notice = closer(upper, {{800, 1800}, {1000, 2000}}, "notice");
    closer(canvas, {{0, 0}, {200, 200}}, "screen");
    EXPECT_EQ(escape(), "notice");
    notice.SetActive(false);
    EXPECT_EQ(escape(), "screen");

    // On one canvas the pop-up opened last is on top, and its veil covers the screen's control.
    SceneObject& veil = AddImage(canvas, {{0, 0}, {1000, 2000}});
    SceneObject& popUp = closer(veil, {{400, 400}, {600, 600}}, "pop-up");
    EXPECT_EQ(escape(), "pop-up");
    // The resting pop-up button still takes the top place: the key does nothing rather than reach
    // the screen's control.
    popUp.Get<Button>().SetInteractable(false);
    EXPECT_EQ(escape(), "");
    // With the pop-up gone the veil still covers the screen's control, so the key finds nothing to
    // press.
    popUp.SetActive(false);
    EXPECT_EQ(escape(), "");
    veil.SetActive(false);

    // A field that has the keyboard only lets it go.
    SceneObject& box = AddImage(canvas, {{0, 1000}, {800, 1100}});
    auto& field = box.Add<InputField>({.text = box.AddChild("Text").Add<Text>()});
    Tap({400, 1050});
    ASSERT_TRUE(field.IsFocused());
    // The first escape takes the keyboard from the field, and the second reaches the close
    // control.
    EXPECT_EQ(escape(), "");
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(escape(), "screen");
}

}  // namespace
}  // namespace brinvale
