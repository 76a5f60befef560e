#pragma once

#include "engine/graphics/sprite.h"
#include "engine/world/drawable.h"

namespace brinvale {

/// A picture in its object's x-y plane; turn the object 90 degrees about x to lay it on the water.
/// With no sprite it is a soft disc. Its tint is `material.color`.
class SpriteRenderer : public QuadRenderer {
public:
    struct Config {
        SpritePtr sprite;
        /// In the object's units.
        Vector2 size{1};
        Color color;
        bool facesViewer = false;
        bool additive = false;
    };
    explicit SpriteRenderer(const Config& config);

    void SetSprite(const SpritePtr& sprite);
    void AddQuads(QuadBatch& batch) const override;

    Vector2 size;

private:
    bool facesViewer;
};

}  // namespace brinvale
