#pragma once

#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/maths/maths.h"
#include "engine/world/material.h"
#include "engine/world/view.h"
#include "engine/world/world.h"

namespace brinvale {

/// Something in space that is drawn while it is active and enabled: by the cameras that see its
/// layer or, below an interface element, by its canvas in sibling order and in screen pixels.
class Drawable : public Component {
public:
    /// Below an interface element.
    bool IsInCanvas() const;

    /// Among see-through things a higher order is drawn later; equal ones go from far to near.
    int sortingOrder = 0;
};

struct QuadVertex {
    Vector3 position;
    Vector2 uv;
    Color color;
    /// A quad with no texture is a disc, whose edge fades over one part in this many of its radius.
    float sharpness = 1;
};

/// Collects the triangles of a QuadRenderer for one view.
struct QuadBatch {
    /// The corners go top left, top right, bottom left, bottom right.
    void Add(const QuadVertex& a, const QuadVertex& b, const QuadVertex& c, const QuadVertex& d);
    /// `right` and `up` reach from the centre to the edges.
    void Add(Vector3 center, Vector3 right, Vector3 up, Color color, float sharpness = 1);

    View view;
    /// Of the picture being drawn, in its real pixels.
    float pixelHeight = 1;
    std::vector<QuadVertex> vertices;
};

/// A drawable made anew for each view out of flat, unlit, see-through quads.
class QuadRenderer : public Drawable {
public:
    explicit QuadRenderer(TexturePtr texture = nullptr, bool additive = false);

    virtual void AddQuads(QuadBatch& batch) const = 0;

    /// Its colour, texture, offset and blending count.
    Material material;

private:
    Listing<QuadRenderer> listing;
};

}  // namespace brinvale
