#pragma once

#include <vector>

#include "platform/render/mesh_painter.h"
#include "platform/render/quad_painter.h"
#include "platform/window/window.h"

namespace brinvale {

class Camera;
class Engine;

/// Draws the 3D world: as a camera sees it, or piece by piece inside a canvas.
class WorldPass {
public:
    explicit WorldPass(Engine& engine) : engine(engine) {}

    /// `picture` is the whole screen's area in a bound framebuffer of size `surface`.
    void Draw(const Camera& camera, PixelArea picture, glm::ivec2 surface);

    /// Call once a frame before the canvases are drawn.
    void BeginCanvases(PixelArea picture);
    /// Draws in screen pixels over all that came before, within the current viewport and scissor.
    /// The meshes below one interface element share a depth; no other does.
    /// Changes the program, vertex array and texture; leaves premultiplied blending on.
    void DrawInCanvas(const Drawable& drawable, float opacity);

private:
    struct Item {
        /// Water and sky are dear to shade, so they wait until all that hides them is drawn.
        enum Stage { Solid, Water, Sky, SeeThrough };
        static Stage StageOf(const Material& material);

        Stage stage;
        int order;
        /// Rises in drawing order.
        float distance;
        size_t age;
        const Drawable* drawable;
    };

    Shot ShotFrom(const View& view, int pixelHeight, bool flipped) const;
    void Gather(const View& view, LayerMask layers);
    void Paint(const Drawable& drawable, const Shot& shot, float opacity);
    void UseDepthSliceOf(const SceneObject& object);

    Engine& engine;
    MeshPainter meshes;
    QuadPainter quads;
    std::vector<Item> items;

    int canvasPixelHeight = 1;
    int slicesLeft = 0;
    const SceneObject* sliceOwner = nullptr;
};

}  // namespace brinvale
