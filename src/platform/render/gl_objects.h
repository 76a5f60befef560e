#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <span>
#include <utility>

namespace brinvale {

/// Owns one name of a family of GL objects.
template <void (*generate)(GLsizei, GLuint*), void (*release)(GLsizei, const GLuint*)>
class GlObject {
public:
    GlObject() { generate(1, &id); }
    ~GlObject() { release(1, &id); }
    GlObject(GlObject&& other) noexcept : id(std::exchange(other.id, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept {
        std::swap(id, other.id);
        return *this;
    }

    GLuint Id() const { return id; }

private:
    GLuint id = 0;
};

using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

/// Vertices or indices in GPU memory.
class GlBuffer {
public:
    /// Binds the buffer to `target` and replaces its content.
    template <class Range>
    void Upload(GLenum target, const Range& items, GLenum usage = GL_STATIC_DRAW) {
        const auto bytes = std::as_bytes(std::span(items));
        Bind(target);
        glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
    }
    void Bind(GLenum target) const { glBindBuffer(target, buffer.Id()); }

private:
    GlObject<glGenBuffers, glDeleteBuffers> buffer;
};

/// Feeds a shader input from the bound array buffer. Bytes arrive as 0..1.
void SetVertexInput(GLuint location, int components, GLenum type, size_t stride, size_t offset);

/// An RGBA picture in GPU memory, with premultiplied alpha and its top row at v = 0.
class GlTexture {
public:
    struct Sampling {
        bool mipmaps = false;
        bool repeat = false;
        bool operator==(const Sampling&) const = default;
    };

    /// Takes straight-alpha RGBA, top row first, and premultiplies it where it stands. With no
    /// pixels it only reserves the memory.
    void Upload(glm::ivec2 size, std::span<std::uint8_t> rgba, Sampling value);
    void Bind(int unit = 0) const;
    /// Acts on a bound texture, and costs nothing when nothing changes.
    void SetSampling(Sampling value);
    GLuint Id() const { return texture.Id(); }

private:
    GlObject<glGenTextures, glDeleteTextures> texture;
    std::optional<Sampling> sampling;
    bool hasMipmaps = false;
};

/// Lets a texture be drawn into, with a depth buffer of its own.
class RenderTarget {
public:
    RenderTarget(const GlTexture& color, glm::ivec2 size);
    void Bind() const;

private:
    GlObject<glGenFramebuffers, glDeleteFramebuffers> framebuffer;
    GlObject<glGenRenderbuffers, glDeleteRenderbuffers> depth;
};

inline void SetEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

/// Every draw goes through these two, so that the benchmark can count them.
void DrawIndexed(size_t indexCount, GLenum indexType, size_t byteOffset = 0);
void DrawVertices(GLenum mode, size_t first, size_t count);
/// The draw calls made since the program started.
std::uint64_t DrawCallCount();

}  // namespace brinvale
