#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

struct _XDisplay;

namespace brinvale::mouse {

/// Points are in the game's units: 1125 across the screen, with y up.
constexpr float screenWidth = 1125;

/// What the screen showed at one moment.
struct Picture {
    /// Red, green and blue, from 0 to 255.
    glm::ivec3 At(glm::vec2 point) const;
    void SavePng(const std::string& path) const;

    glm::ivec2 size{0};
    /// From the top row down.
    std::vector<glm::u8vec3> pixels;
};

/// The screen and the mouse of the X display. The game's window is taken to fill the screen.
class Desktop {
public:
    Desktop();

    Picture Look() const;
    void MoveTo(glm::vec2 point);
    /// The left button.
    void Hold(bool down);

private:
    std::unique_ptr<_XDisplay, int (*)(_XDisplay*)> display;
    glm::ivec2 size{0};
};

}  // namespace brinvale::mouse
