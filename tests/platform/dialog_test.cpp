/*
 * Drives native dialogs through the game's own interface: a DialogQueue holds them, a
 * DialogPresenter draws them as scene objects, and simulated touches or keys answer them. Each
 * button records its label in a shared list, which shows which actions ran and in what order.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "platform/system/dialog_presenter.h"
#include "platform/system/dialog_queue.h"
#include "support/stage.h"

#include <gmock/gmock.h>

namespace brinvale {
namespace {

struct NativeDialogs : testing::Test {
    // The presenter sits under the persistent root, so loading another scene does not remove it.
    NativeDialogs() { stage.engine.scenes.PersistentRoot().Add<DialogPresenter>(queue); }

    void Show(std::string title, std::vector<std::string> labels) {
        NativeDialog dialog{std::move(title), "Message"};
        for (const auto& label : labels) {
            dialog.buttons.push_back({label, [this, label] { chosen.push_back(label); }});
        }
        queue.Add(dialog);
    }
    // Several rounds of polling and then drawing let a new dialog appear, or an answer take effect
    // and the next dialog follow.
    void Play() {
        for (int frame = 0; frame < 4; ++frame) {
            queue.Poll();
            stage.RunFrame();
        }
    }
    void Tap(Vector2 point) {
        stage.engine.input.Press(point);
        stage.engine.input.Release(point);
        Play();
    }
    void TapLabel(std::string_view label) {
        const SceneObject* object = stage.engine.scenes.FindActive(label);
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_NE(object, nullptr) << label;
        Tap(object->Position());
    }

    // Members are destroyed from the last to the first: the stage with its presenter goes before
    // the queue, and the list the button actions write to goes last.
    std::vector<std::string> chosen;
    DialogQueue queue;
    Stage stage;
};

TEST_F(NativeDialogs, TakeTurnsAndOutliveAScene) {
    Show("Review", {"Now", "Later", "Never"});
    Show("Offline", {"Reload"});
    // This repeat of a waiting dialog is not shown again: a single tap on Reload leaves no dialog
    // open.
    Show("Offline", {"Reload"});
    Play();
    stage.engine.scenes.Register("Next", [](SceneObject&) {});
    stage.engine.scenes.Load("Next");
    Play();

    EXPECT_EQ(stage.engine.scenes.FindActive("Reload"), nullptr);
    TapLabel("Later");
    TapLabel("Reload");
    EXPECT_THAT(chosen, testing::ElementsAre("Later", "Reload"));
    EXPECT_EQ(stage.engine.scenes.FindActive("NativeDialog"), nullptr);
    EXPECT_THAT(stage.errors, testing::IsEmpty());
}

TEST_F(NativeDialogs, KeepTouchesFromTheGame) {
    SceneObject& canvas = stage.scene.AddChild("Canvas");
    canvas.Add<Canvas>({.sortOrder = 1000});
    SceneObject& button = canvas.AddChild("Cast", Placement::Fill());
    button.Add<TouchArea>();
    button.Add<Button>().onClick.Add(button, [this] { chosen.emplace_back("Cast"); });

    Show("Offline", {"Reload"});
    Play();
    // The dialog swallows this tap although the button fills a canvas with sort order 1000. Enter
    // then answers the dialog, and the same tap reaches the button.
    Tap({10, 10});
    stage.engine.input.PressKey(Key::Enter);
    Play();
    Tap({10, 10});
    EXPECT_THAT(chosen, testing::ElementsAre("Reload", "Cast"));
}

}  // namespace
}  // namespace brinvale
