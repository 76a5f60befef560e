/*
 * Wraps the OpenGL calls for vertex inputs, textures, render targets and draws. The functions work
 * through GL's current bindings, so the right object must be bound before its settings change:
 * Upload binds the texture before it calls SetSampling, and the RenderTarget constructor binds its
 * framebuffer before attaching to it. Both draw functions raise one shared counter.
 */
#include "platform/render/gl_objects.h"

namespace brinvale {
namespace {

std::uint64_t drawCalls = 0;

const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

/// Filtering straight alpha would bleed the colour of invisible pixels into the edges. In place, so
/// that a large picture is never held twice on its way to the driver.
void Premultiply(std::span<std::uint8_t> rgba) {
    // The size must be a multiple of four, because the loop stops only when it meets the end
    // exactly.
    for (auto *pixel = rgba.data(), *end = pixel + rgba.size(); pixel != end; pixel += 4) {
        const int alpha = pixel[3];
        if (alpha == 255) continue;
        for (int channel = 0; channel < 3; ++channel) {
            // Adding 127 rounds to the nearest value: 200 at alpha 127 gives 25527 / 255 = 100,
            // where plain division would give 99.
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + 127) / 255);
        }
    }
}

}  // namespace

// Records the buffer bound to GL_ARRAY_BUFFER at this moment in the bound vertex array; binding
// another buffer later does not change the input.
void SetVertexInput(GLuint location, int components, GLenum type, size_t stride, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, type, type == GL_UNSIGNED_BYTE,
                          static_cast<GLsizei>(stride), BufferOffset(offset));
}

void GlTexture::Upload(glm::ivec2 size, std::span<std::uint8_t> rgba, Sampling value) {
    Premultiply(rgba);
    Bind();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 rgba.empty() ? nullptr : rgba.data());
    hasMipmaps = false;
    // Forgetting the old value makes SetSampling apply everything again, and new mipmaps are built
    // from the new picture if wanted.
    sampling.reset();
    SetSampling(value);
}

void GlTexture::SetSampling(Sampling value) {
    if (std::exchange(sampling, value) == value) return;
    // Mipmaps are built on first demand and kept when sampling changes, so switching back does not
    // build them again.
    if (value.mipmaps && !std::exchange(hasMipmaps, true)) glGenerateMipmap(GL_TEXTURE_2D);

    // Blending two mipmap levels would double the cost of every software-drawn pixel.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    value.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const GLint wrap = value.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void GlTexture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture.Id());
}

// The color texture needs storage of the same size and remains the caller's. The new framebuffer
// is left bound.
RenderTarget::RenderTarget(const GlTexture& color, glm::ivec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, depth.Id());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.Id(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth.Id());
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
}

void DrawIndexed(size_t indexCount, GLenum indexType, size_t byteOffset) {
    ++drawCalls;
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), indexType,
                   BufferOffset(byteOffset));
}

void DrawVertices(GLenum mode, size_t first, size_t count) {
    ++drawCalls;
    glDrawArrays(mode, static_cast<GLint>(first), static_cast<GLsizei>(count));
}

// The count is not reset, so the draws of one frame are the difference between two readings.
std::uint64_t DrawCallCount() {
    return drawCalls;
}

}  // namespace brinvale
