#pragma once

#include "engine/core/handle.h"
#include "engine/maths/maths.h"
#include "engine/ui/text/font.h"

#include <span>
#include <vector>

namespace brinvale {

class BackButton;
class Canvas;
class SceneObject;

/// What the canvases of a game share: their order, the lettering and the layout still to be done.
class Interface {
public:
    explicit Interface(Typeface& typeface) : font(typeface) {}

    /// The topmost object that takes touches at a screen point, or null.
    SceneObject* ObjectAt(Vector2 point) const;
    /// The enabled ones, from back to front.
    std::span<Canvas* const> Canvases() const { return canvases; }
    /// The enabled ones, in the order in which they were enabled.
    std::span<BackButton* const> BackButtons() const { return backButtons; }

    /// Something that the layout of this object, or of the groups around it, rests on has changed.
    void InvalidateLayout(SceneObject& object);
    /// Lays out what has changed. The engine does so before components start and before drawing;
    /// call it to read the new sizes at once.
    void LayOut();

    Font font;

private:
    friend class BackButton;
    friend class Canvas;

    std::vector<Canvas*> canvases;
    std::vector<BackButton*> backButtons;
    std::vector<Handle<SceneObject>> invalid;
    std::vector<Handle<SceneObject>> arranging;
};

}  // namespace brinvale
