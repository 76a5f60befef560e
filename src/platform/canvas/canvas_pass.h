#pragma once

#include "platform/canvas/atlas.h"
#include "platform/render/shader_program.h"
#include "platform/window/window.h"

namespace brinvale {

class WorldPass;

/// Draws the canvases, and the 3D models inside them.
class CanvasPass {
public:
    CanvasPass(const Engine& engine, WorldPass& world);

    /// Works out what this frame shows in the area.
    void Prepare(PixelArea picture);
    /// Whether that leaves nothing of the world to be seen.
    bool HidesWorld() const { return list.hidesWorld; }
    /// Whether that differs from what the frame before showed.
    bool Moved() const { return moved; }
    void Draw();

private:
    void DrawTriangles(const DrawList::Batch& batch);
    void DrawModel(const DrawList::Batch& batch);

    const Engine& engine;
    WorldPass& world;
    Atlas atlas;
    ShaderProgram textured;
    ShaderProgram plain;
    GlVertexArray vertexArray;
    GlBuffer vertices;
    GlBuffer indices;
    DrawList list;
    PixelArea area;
    std::uint64_t shown = 0;
    bool moved = true;
};

}  // namespace brinvale
