#pragma once

#include "platform/canvas/atlas.h"
#include "platform/canvas/interface_layer.h"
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
    /// Whether that is the very picture that the frame before showed.
    bool StoodStill() const { return stoodStill; }
    /// Over what is on the screen, of size `surface`. While the interface stands still but for
    /// its endless loops, it is laid over the screen from a picture kept, and drawn anew only
    /// around the loops.
    void Draw(glm::ivec2 surface);
    /// Keeps nothing of the frames before.
    void Forget();

private:
    float DisplayScale() const;
    Vector2 ToDisplay(Vector2 position) const;
    /// In display pixels, around the vertices of these indices.
    Rect BoxOfIndices(std::size_t first, std::size_t count) const;
    /// The cells that the endless loops paint into.
    void MarkLoops(Cells& cells) const;
    void BeginBatches();
    /// The batches again, within the rectangles of display pixels.
    void DrawLive(const std::vector<Rect>& rectangles);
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
    InterfaceLayer still;
    /// What the interface touches, and what the loops touched when the layer was drawn.
    Cells covered;
    Cells loopedThen;
    /// Each frame's: what is drawn anew, and what is shown from the layer.
    Cells live;
    Cells kept;
    std::vector<Rect> boxes;
    std::uint64_t shown = 0;
    std::uint64_t calmKey = 0;
    bool moved = true;
    /// The interface is as in the frame before, but for its endless loops.
    bool calm = false;
    int calmFrames = 0;
    bool loopedBefore = false;
    bool afresh = false;
    bool stoodStill = false;
};

}  // namespace brinvale
