#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/maths/maths.h"
#include "platform/render/gl_objects.h"
#include "platform/render/shader_program.h"

namespace brinvale {

/// The screen's surface cut into squares, some of them marked.
class Cells {
public:
    /// In display pixels.
    static constexpr int side = 32;

    /// All unmarked.
    void Reset(glm::ivec2 surface);
    /// Those that a box of display pixels touches.
    void Mark(Vector2 low, Vector2 high);
    /// Marks those of the other, at the same size.
    void Add(const Cells& other);
    /// Unmarks those of the other.
    void Remove(const Cells& other);
    /// The marked ones in as few display-pixel rectangles as rows allow, none over another.
    const std::vector<Rect>& Rectangles();
    bool Marked(int x, int y) const;

private:
    glm::ivec2 surface{0};
    glm::ivec2 count{0};
    std::vector<bool> marked;
    std::vector<Rect> rectangles;
};

/// The interface as a picture of its own, kept while it stands still: a frame at rest then only
/// lays that picture over the world where the interface has anything to show. Laid over a world
/// that moves, the premultiplied picture gives the pixels of the interface drawn onto it, up to
/// a rounding, since painting over is associative.
class InterfaceLayer {
public:
    InterfaceLayer();

    /// Whether it holds the picture of the key, for a screen's surface of that size.
    bool Holds(std::uint64_t key, glm::ivec2 surface) const;
    /// Sends what is drawn next into it, cleared to nothing, as the picture of the key.
    void Redraw(std::uint64_t key, glm::ivec2 surface);
    /// Lays these rectangles of the picture over the screen, which it binds. Leaves premultiplied
    /// blending on.
    void Show(const std::vector<Rect>& rectangles);
    /// Gives its memory back.
    void Forget() { picture.reset(); }

private:
    struct Picture {
        explicit Picture(glm::ivec2 size);

        glm::ivec2 size;
        GlTexture color;
        GlObject<glGenFramebuffers, glDeleteFramebuffers> framebuffer;
    };

    ShaderProgram program;
    GlVertexArray layout;
    GlBuffer corners;
    std::optional<Picture> picture;
    std::uint64_t key = 0;
    std::vector<glm::vec2> triangles;
};

}  // namespace brinvale
