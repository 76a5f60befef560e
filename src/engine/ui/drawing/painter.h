#pragma once

#include "engine/graphics/sprite.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/drawing/draw_list.h"
#include "engine/ui/drawing/polygon.h"

namespace brinvale {

/// What a graphic paints with, in its object's own space. Groups and masks are applied here.
class Painter {
public:
    Painter(DrawList& list, PictureStore& pictures, Vector2 screenSize, float displayScale);

    void MoveTo(const SceneObject& object, const Inherited& inherited);

    /// False when nothing in the area could be seen.
    bool Shows(const Rect& area) const;
    /// Display pixels per unit.
    float Scale() const { return scale; }
    float Alpha() const { return inherited.alpha; }

    /// Plain white for no sprite.
    Picture Place(const Sprite* sprite, Look look, float unitsPerPixel);
    Picture Place(const DistanceField& letter) { return pictures.Place(letter); }

    /// For `edge`, see DrawList::Vertex.
    void Fill(Polygon shape, const Picture& picture, Vector2 edge = {1, 0});
    void AddModel(const Drawable& model);

private:
    DrawList::Batch& BatchFor(unsigned page, bool blended);

    DrawList& list;
    PictureStore& pictures;
    float screenArea;
    float displayScale;

    glm::mat2 axes{1};
    Vector2 origin{0};
    float scale = 1;
    Inherited inherited;
};

}  // namespace brinvale
