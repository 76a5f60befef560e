#pragma once

#include <functional>
#include <string>

namespace brinvale {

class Button;
class Image;
class SceneObject;
class Tracked;

/// The dark sheet behind a pop-up. It belongs to the canvas: pop-ups that use one name share it.
class Veil {
public:
    static constexpr char DARK_BG_NAME[] = "ui_elements_animations_dark_bg";

    /// Finds the canvas's veil with that id, or makes it.
    Veil(SceneObject& canvas, const std::string& id);

    /// Puts it on top of the canvas, clear and without a tap action.
    void Raise(float depth) const;
    void SetOpacity(float opacity) const;
    void SetTapAction(const Tracked& owner, std::function<void()> action) const;
    void Disable() const;

private:
    SceneObject& object;
    Image& image;
    Button& button;
};

}  // namespace brinvale
