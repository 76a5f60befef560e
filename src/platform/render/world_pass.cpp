/*
 * Draws a camera's view of the world, or a single drawable inside a canvas. Draw gathers what is
 * visible into `items`, sorted, then clears the camera's area and paints them in order. On the
 * canvas path BeginCanvases has to come first, as it sets the pixel height and resets the depth
 * slices that DrawInCanvas uses for models. Both paths meet in Paint and end in
 * RestoreFlatDrawing, which switches depth testing off for the flat drawing that follows.
 */
#include "platform/render/world_pass.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/core/engine.h"
#include "engine/world/camera.h"
#include "engine/world/light.h"
#include "engine/world/mesh_renderer.h"

namespace brinvale {
namespace {

/// Clearing the depth for each model in a list would be slow, so each gets a nearer slice of it.
constexpr int depthSlices = 32;

void Clear(const std::optional<Color>& background, PixelArea area, glm::ivec2 surface) {
    // A software renderer clears far faster without a scissor.
    SetEnabled(GL_SCISSOR_TEST, background && area.size != surface);
    glScissor(area.origin.x, area.origin.y, area.size.x, area.size.y);
    if (background) {
        const Color premultiplied = background->WithAlpha(1) * background->a;
        glClearColor(premultiplied.r, premultiplied.g, premultiplied.b, premultiplied.a);
    }
    // glClear obeys the depth mask, which the quads leave off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | (background ? GL_COLOR_BUFFER_BIT : 0));
    glDisable(GL_SCISSOR_TEST);
}

void RestoreFlatDrawing() {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glDepthRangef(0, 1);
}

}  // namespace

// The order of the tests matters: a sky stays a sky even when see-through, and see-through water
// is sorted with the other see-through things.
WorldPass::Item::Stage WorldPass::Item::StageOf(const Material& material) {
    if (material.shading == Shading::Sky) return Sky;
    if (material.SeeThrough()) return SeeThrough;
    return material.shading == Shading::Water ? Water : Solid;
}

Shot WorldPass::ShotFrom(const View& view, int pixelHeight, bool flipped) const {
    // Wrapped, since waves computed from a large float begin to stutter.
    constexpr double timePeriod = 3600;
    // Wrapping turns 3725 seconds into 125. The environment stays at its defaults here; Draw fills
    // it in, DrawInCanvas does not.
    return {
        .world = engine.world,
        .view = view,
        .viewProjection = glm::scale(Matrix4(1), {1, flipped ? -1 : 1, 1}) * view.ViewProjection(),
        .time = static_cast<float>(std::fmod(engine.clock.Now(), timePeriod)),
        .pixelHeight = static_cast<float>(pixelHeight),
        .flipped = flipped};
}

void WorldPass::Gather(const View& view, LayerMask layers) {
    const auto shown = [layers](const Drawable& drawable) {
        return drawable.IsActiveAndEnabled() && (layers & MaskOf(drawable.Object().layer)) &&
               !drawable.IsInCanvas();
    };
    const auto add = [&](const Drawable& drawable, Item::Stage stage, Vector3 center) {
        const float depth = view.DepthOf(center);
        // A depth that is not a number would break the ordering that the sort relies on.
        if (!std::isfinite(depth)) return;
        // See-through things are negated to come farthest first: depths 2 and 5 become -2 and -5,
        // so 5 is painted before 2. The others go nearest first, which lets the depth test reject
        // what they hide.
        items.push_back({stage, drawable.sortingOrder, stage == Item::SeeThrough ? -depth : depth,
                         items.size(), &drawable});
    };

    items.clear();
    for (const MeshRenderer* mesh : engine.world.meshes) {
        if (!shown(*mesh)) continue;
        const Bounds bounds = mesh->WorldBounds();
        const Item::Stage stage = Item::StageOf(mesh->material);
        // The sky's shader pulls it inside the far plane, so it is drawn whatever its bounds say.
        if (stage == Item::Sky || view.Sees(bounds)) add(*mesh, stage, bounds.Center());
    }
    for (const QuadRenderer* renderer : engine.world.quads) {
        if (shown(*renderer)) add(*renderer, Item::SeeThrough, renderer->Object().Position());
    }
    // The running number in `age` settles ties, since this sort does not promise to keep equal
    // items in order.
    std::ranges::sort(items, {}, [](const Item& item) {
        return std::tuple(item.stage, item.order, item.distance, item.age);
    });
}

void WorldPass::Paint(const Drawable& drawable, const Shot& shot, float opacity) {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    if (const auto* mesh = dynamic_cast<const MeshRenderer*>(&drawable)) {
        meshes.Draw(*mesh, shot, opacity);
    } else {
        // Whatever is no MeshRenderer is taken for a QuadRenderer; a third kind of drawable would
        // need its own branch.
        quads.Draw(static_cast<const QuadRenderer&>(drawable), shot, opacity);
    }
}

void WorldPass::Draw(const Camera& camera, PixelArea picture, glm::ivec2 surface) {
    // A texture keeps its top row first, where GL puts the bottom one.
    const bool flipped = camera.target != nullptr;
    PixelArea area{glm::round(camera.viewport.min * Vector2(picture.size)),
                   glm::round(camera.viewport.Size() * Vector2(picture.size))};
    // In a texture 100 high, an area 25 high at 0 moves to 75.
    if (flipped) area.origin.y = picture.size.y - area.origin.y - area.size.y;
    area.origin += picture.origin;

    const View view = camera.CurrentView();
    Gather(view, camera.layers);
    if (items.empty() && !camera.background) return;

    Shot shot = ShotFrom(view, area.size.y, flipped);
    // The last active environment wins.
    for (const Environment* environment : engine.world.environments) {
        if (environment->IsActiveAndEnabled()) shot.environment = *environment;
    }
    Clear(camera.background, area, surface);
    glViewport(area.origin.x, area.origin.y, area.size.x, area.size.y);
    glEnable(GL_DEPTH_TEST);
    for (const Item& item : items) Paint(*item.drawable, shot, 1);
    RestoreFlatDrawing();
}

void WorldPass::BeginCanvases(PixelArea picture) {
    canvasPixelHeight = picture.size.y;
    slicesLeft = 0;
    sliceOwner = nullptr;
}

// Models under one framed element share a slice, so they hide one another; an element other than
// the last one takes the next slice. The first finds slicesLeft at 0, clears and gets 31/32 to 1,
// the second 30/32 to 31/32, which is nearer and so in front. The 33rd clears again.
void WorldPass::UseDepthSliceOf(const SceneObject& object) {
    const SceneObject* element = &object;
    while (element->Parent() && !element->HasFrame()) element = element->Parent();
    if (std::exchange(sliceOwner, element) != element && --slicesLeft < 0) {
        // The clear has to reach the whole depth buffer, so a scissor in force is lifted and then
        // put back.
        const bool masked = glIsEnabled(GL_SCISSOR_TEST);
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        SetEnabled(GL_SCISSOR_TEST, masked);
        slicesLeft = depthSlices - 1;
    }
    glDepthRangef(static_cast<float>(slicesLeft) / depthSlices,
                  static_cast<float>(slicesLeft + 1) / depthSlices);
    glEnable(GL_DEPTH_TEST);
}

void WorldPass::DrawInCanvas(const Drawable& drawable, float opacity) {
    const View view = View::OfScreen(engine.ScreenSize());
    if (const auto* mesh = dynamic_cast<const MeshRenderer*>(&drawable)) {
        if (!view.Sees(mesh->WorldBounds())) return;
        UseDepthSliceOf(drawable.Object());
    }
    Paint(drawable, ShotFrom(view, canvasPixelHeight, false), opacity);
    RestoreFlatDrawing();
}

}  // namespace brinvale
