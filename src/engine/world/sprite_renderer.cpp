/*
 * Draws one quad centred on its object, with the tint left to the material and the quad itself
 * white.
 */
#include "engine/world/sprite_renderer.h"

#include "engine/core/scene_object.h"

namespace brinvale {

SpriteRenderer::SpriteRenderer(const Config& config)
    : QuadRenderer(nullptr, config.additive), size(config.size), facesViewer(config.facesViewer) {
    material.color = config.color;
    SetSprite(config.sprite);
}

void SpriteRenderer::SetSprite(const SpritePtr& sprite) {
    material.texture = sprite ? sprite->texture : nullptr;
}

void SpriteRenderer::AddQuads(QuadBatch& batch) const {
    const auto halfAxis = [&](int axis) {
        // A matrix column carries rotation and scale: width 2 under a scale of 3 gives a half axis
        // 3 long. Facing the viewer keeps that length but not the direction.
        const Vector3 own = Object().WorldMatrix()[axis] * (size[axis] / 2);
        return facesViewer ? batch.view.axes[axis] * glm::length(own) : own;
    };
    batch.Add(Object().Position(), halfAxis(0), halfAxis(1), colors::white);
}

}  // namespace brinvale
