/*
 * Edits a Text through a caret counted in letters, not bytes. Typing, deleting and SetText all go
 * through Replace, which keeps the character limit, moves the caret and signals a real change. The
 * engine's input holds the focus, and this component only asks for it or gives it up.
 * OnAfterUpdate places and blinks the caret mark.
 */
#include "engine/ui/input_field.h"

#include "engine/core/engine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text/utf8.h"

namespace brinvale {
namespace {

constexpr float caretWidth = 4;
constexpr double blinkPeriod = 1;

std::string WithoutControls(std::string_view typed, bool keepNewLines) {
    std::string kept(typed);
    // The byte is unsigned so that the bytes of longer UTF-8 letters, all 0x80 or above, are not
    // taken for controls.
    std::erase_if(kept, [keepNewLines](unsigned char byte) {
        return (byte < ' ' || byte == 0x7F) && !(keepNewLines && byte == '\n');
    });
    return kept;
}

}  // namespace

InputField::InputField(Config config)
    : config(config), caretMark(config.text.Object().AddChild("Caret")) {
    config.text.SetLiteral(true);
    caretMark.Add<Image>({.color = config.text.GetColor(), .takesTouches = false});
    caretMark.SetActive(false);
    if (config.placeholder) config.placeholder->SetEnabled(GetText().empty());
}

const std::string& InputField::GetText() const {
    return config.text.GetText();
}

void InputField::SetText(std::string_view value) {
    Replace(0, CountLetters(GetText()), value);
}

bool InputField::IsFocused() const {
    return GetEngine().input.Focused() == &Object();
}

void InputField::Focus() {
    // A second call while focused does nothing, so the caret stays put and onSelected is not
    // repeated.
    if (IsFocused() || !IsActiveAndEnabled()) return;
    GetEngine().input.Focus(&Object());
    MoveCaret(CountLetters(GetText()));
    onSelected.Invoke();
}

void InputField::OnClick(const PointerEvent& event) {
    if (!CanvasGroup::AllowsInteraction(Object())) return;
    Focus();
    Text& text = config.text;
    // This has to follow Focus, which puts the caret at the end.
    MoveCaret(text.CaretNearest(text.Object().InverseTransformPoint({event.position, 0})));
}

void InputField::OnTyped(std::string_view typed) {
    Replace(caret, caret, WithoutControls(typed, config.multiline));
}

void InputField::OnKey(Key key) {
    const std::size_t length = CountLetters(GetText());
    // Stays at 0 when the caret is at 0, where subtracting one would wrap around. Backspace there
    // replaces an empty range.
    const std::size_t before = caret - (caret > 0);
    const std::size_t after = std::min(caret + 1, length);
    switch (key) {
        case Key::Backspace: return Replace(before, caret, {});
        case Key::Delete: return Replace(caret, after, {});
        case Key::Left: return MoveCaret(before);
        case Key::Right: return MoveCaret(after);
        case Key::Home: return MoveCaret(0);
        case Key::End: return MoveCaret(length);
        case Key::Escape: return GetEngine().input.Focus(nullptr);
        case Key::Enter:
            if (config.multiline) return OnTyped("\n");
            // The focus goes first, so that the editing has ended by the time onSubmit runs. The
            // signal gets a copy, which stays the same if a handler sets the text.
            GetEngine().input.Focus(nullptr);
            return onSubmit.Invoke(std::string(GetText()));
    }
}

void InputField::OnFocusLost() {
    onEndEdit.Invoke(std::string(GetText()));
    onDeselected.Invoke();
}

void InputField::OnDisable() {
    if (!IsFocused()) return;
    GetEngine().input.Focus(nullptr);
    if (!Object().IsDoomed()) OnFocusLost();
}

void InputField::OnAfterUpdate() {
    const double sinceMove = GetEngine().clock.RealNow() - caretMovedAt;
    // The blink counts from the last move, so the caret shows at once after each key. At 1.3 the
    // remainder 0.3 shows it; at 1.7 it is hidden.
    caretMark.SetActive(IsFocused() && std::fmod(sinceMove, blinkPeriod) < blinkPeriod / 2);
    if (!caretMark.IsActive()) return;
    const Rect gap = config.text.CaretAt(caret);
    caretMark.Frame().SetSize({caretWidth, gap.Height()});
    caretMark.SetLocalPosition({gap.Center(), 0});
}

void InputField::Replace(std::size_t from, std::size_t to, std::string_view insertion) {
    std::string value = GetText();
    const std::size_t kept = CountLetters(value) - (to - from);
    // With a limit of 4, putting "xyz" over the middle two letters of "abcd" keeps 2 and has room
    // for 2, which gives "axyd". The inner minimum stops the subtraction from wrapping when the
    // text is already over the limit.
    const std::size_t room = config.characterLimit - std::min(kept, config.characterLimit);
    insertion = insertion.substr(0, BytesOfLetters(insertion, room));
    const std::size_t start = BytesOfLetters(value, from);
    value.replace(start, BytesOfLetters(value, to) - start, insertion);
    // The caret moves before onChanged, so a handler that calls SetText has the last word on it.
    MoveCaret(std::min(from + CountLetters(insertion), CountLetters(value)));
    // Typing at the limit or deleting nothing ends here, without a signal.
    if (value == GetText()) return;

    config.text.SetText(value);
    if (config.placeholder) config.placeholder->SetEnabled(value.empty());
    onChanged.Invoke(value);
}

void InputField::MoveCaret(std::size_t letter) {
    caret = letter;
    caretMovedAt = GetEngine().clock.RealNow();
}

}  // namespace brinvale
