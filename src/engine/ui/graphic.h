#pragma once

#include "engine/core/component.h"
#include "engine/graphics/color.h"
#include "engine/maths/maths.h"

namespace brinvale {

class Painter;

/// Something shown in an object's rectangle: above its earlier components, below its children.
class Graphic : public Component {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }
    /// Multiplies the colour; how a button shows its state without losing that colour.
    void SetTint(Color value) { tint = value; }

    /// A touch goes to the topmost graphic that takes it, and from there up to a handler.
    bool TakesTouches() const { return takesTouches; }
    void SetTakesTouches(bool value) { takesTouches = value; }
    bool Covers(Vector2 screenPoint) const;

    virtual void Paint(Painter& painter) = 0;

protected:
    Graphic(Color color, bool takesTouches);

    Color ShownColor() const { return color * tint; }
    Rect LocalRect() const;

private:
    Color color;
    Color tint;
    bool takesTouches;
};

/// Takes touches and shows nothing.
class TouchArea : public Graphic {
public:
    TouchArea() : Graphic(colors::clear, true) {}
    void Paint(Painter&) override {}
};

}  // namespace brinvale
