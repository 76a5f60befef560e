#pragma once

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "engine/input/handlers.h"

#include <string>

namespace brinvale {

class Text;

/// Lets the player type into a text. Its object needs a graphic that takes touches.
class InputField : public Component, public ClickHandler, public KeyboardHandler {
public:
    struct Config {
        /// Shows what is typed, literally.
        Text& text;
        /// Shown while nothing is.
        Text* placeholder = nullptr;
        std::size_t characterLimit = 256;
        /// Enter starts a new line instead of ending the editing.
        bool multiline = false;
    };
    explicit InputField(Config config);

    const std::string& GetText() const;
    void SetText(std::string_view value);
    Text* Placeholder() const { return config.placeholder; }

    bool IsFocused() const;
    void Focus();

    Signal<> onSelected;
    Signal<const std::string&> onChanged;
    /// When the focus is lost, by Enter or otherwise; `onDeselected` follows.
    Signal<const std::string&> onEndEdit;
    Signal<> onDeselected;
    /// After those two, when it was Enter.
    Signal<const std::string&> onSubmit;

private:
    void OnClick(const PointerEvent& event) override;
    void OnTyped(std::string_view typed) override;
    void OnKey(Key key) override;
    void OnFocusLost() override;
    void OnDisable() override;
    void OnAfterUpdate() override;

    /// Puts `insertion` in the place of the letters from `from` up to `to`.
    void Replace(std::size_t from, std::size_t to, std::string_view insertion);
    void MoveCaret(std::size_t letter);

    Config config;
    SceneObject& caretMark;
    std::size_t caret = 0;
    double caretMovedAt = 0;
};

}  // namespace brinvale
