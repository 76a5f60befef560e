/*
 * Each update compares the queue's current dialog with the box on screen and builds a box when
 * there is none. A click, or Enter on a dialog with one button, passes the button's index to the
 * queue and destroys the box. The queue then reports no current dialog until its Poll has handled
 * the answer, so the same dialog is not built again in between.
 */
#include "platform/system/dialog_presenter.h"

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/fitters.h"
#include "engine/ui/layout/linear_layout.h"
#include "engine/ui/text.h"
#include "platform/system/dialog_queue.h"

#include <limits>

namespace brinvale {
namespace {

constexpr Color paper = Color::Hex(0xFFF6E0);
constexpr Color ink = Color::Hex(0x12324A);
constexpr Color firstChoice = Color::Hex(0x2D9CDB);
constexpr Color otherChoice = Color::Hex(0x6F8A9C);
constexpr float panelWidth = 920;
constexpr float buttonHeight = 140;
/// On a screen that is less tall than this, the box shrinks.
constexpr float roomNeeded = 1400;

// Gives an object the dialog sprite as its background, in the given colour; the panel and its
// buttons share it.
void Round(SceneObject& object, Color color) {
    object.Add<Image>({.sprite = object.GetEngine().resources.FindSprite("system/dialog"),
                       .color = color,
                       .border = Insets::All(46)});
}

/// The name is not the text, which can hold an e-mail address and would show in an error's path.
void AddText(SceneObject& parent, std::string_view name, const std::string& text, float size,
             Color color, bool bold) {
    parent.AddChild(std::string(name), Placement::Fill(Insets::Symmetric(30, 10)))
        .Add<Text>({.text = text, .size = size, .color = color, .bold = bold, .literal = true});
}

}  // namespace

void DialogPresenter::OnUpdate() {
    const NativeDialog* dialog = queue.Current();
    if (!dialog) return;
    if (!box) {
        // The dialog is read only while the box is built; later changes to it would not show.
        box = Object().Build("NativeDialog", [&](SceneObject& veil) { BuildBox(veil, *dialog); });
        // Done once, as the box appears, so that a press or a focused field from before does not
        // carry on beneath it.
        GetEngine().input.Cancel();
        // Enter is tested from the next update on, not in the one that builds the box. With
        // several buttons it does nothing, as it would be unclear which is meant.
        GetEngine().input.Focus(nullptr);
    } else if (dialog->buttons.size() == 1 && GetEngine().input.WasPressed(Key::Enter)) {
        Choose(0);
    }
}

void DialogPresenter::BuildBox(SceneObject& veil, const NativeDialog& dialog) {
    // The largest sort order puts the box above other canvases. A screen 1050 high gives a scale
    // of 1050 / 1400 = 0.75; from 1400 up it stays 1.
    veil.Add<Canvas>({.sortOrder = std::numeric_limits<int>::max(),
                      .scaleFactor = std::min(1.0f, GetEngine().ScreenSize().y / roomNeeded)});
    veil.AddChild("Veil", Placement::Fill()).Add<Image>({.color = colors::black.WithAlpha(0.6f)});

    // The height of 0 is a placeholder: the fitter below sets it from the content, so a long
    // message makes the panel taller.
    SceneObject& panel = veil.AddChild("Panel", Placement::At(anchors::center, {panelWidth, 0}));
    Round(panel, paper);
    panel.Add<VerticalLayout>({.padding = Insets::All(60), .spacing = 36, .stretch = true});
    panel.Add<ContentFitter>({.height = true});
    AddText(panel, "Title", dialog.title, 60, ink, true);
    AddText(panel, "Message", dialog.message, 44, ink, false);

    for (std::size_t i = 0; i < dialog.buttons.size(); ++i) {
        SceneObject& button = panel.AddChild("Button", Placement::Top(buttonHeight));
        Round(button, i == 0 ? firstChoice : otherChoice);
        // `i` is captured by value, since the loop variable is gone when the click comes. It must
        // match the button's place in the dialog, because the queue uses it as an index.
        button.Add<Button>().onClick.Add(*this, [this, i] { Choose(i); });
        AddText(button, dialog.buttons[i].label, dialog.buttons[i].label, 50, colors::white, true);
    }
}

// Needs a current dialog and a live box; both callers run only while the box is up.
void DialogPresenter::Choose(std::size_t button) {
    queue.Answer(button);
    box->Destroy();
}

}  // namespace brinvale
