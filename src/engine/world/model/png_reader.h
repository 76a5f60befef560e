#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/graphics/texture.h"
#include "engine/world/model/content_error.h"

namespace brinvale {

/// Straight-alpha RGBA, top row first. Empty when the picture is damaged.
std::vector<std::uint8_t> DecodePixels(const Texture& texture);

/// A texture that is known to decode. Throws ContentError otherwise.
TexturePtr ReadPng(std::string_view png, ContentBudget& budget);

}  // namespace brinvale
