#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/window/window.h"

namespace brinvale {

/// What has been drawn into an area of the window, read back before it is presented.
class Screenshot {
public:
    explicit Screenshot(PixelArea area);

    glm::ivec2 Size() const { return size; }
    /// Red, green and blue in 0..255; y counts from the top.
    glm::ivec3 At(int x, int y) const;
    /// Throws std::runtime_error when the file cannot be written.
    void SavePng(const std::string& path) const;

private:
    glm::ivec2 size;
    std::vector<glm::u8vec4> pixels;
};

}  // namespace brinvale
