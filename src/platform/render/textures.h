#pragma once

#include "platform/render/gl_objects.h"

namespace brinvale {

struct Texture;

/// Binds an engine texture to unit 0, decoding and uploading it the first time.
void BindTexture(const Texture& texture, GlTexture::Sampling sampling = {.mipmaps = true});

/// Sends what is drawn next into the texture.
void DrawInto(const Texture& texture);

}  // namespace brinvale
