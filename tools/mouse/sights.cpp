#include "sights.h"

#include <algorithm>

namespace brinvale::mouse {
namespace {

using Rgb = glm::ivec3;
using Test = bool (*)(Rgb);

/// About a pixel of a small window.
constexpr float step = 3;
constexpr float screenHeight = screenWidth * 19.5f / 9;

bool IsButtonGreen(Rgb c) {
    return c.g > 150 && c.g > c.r + 50 && c.g > c.b + 90;
}

bool IsCream(Rgb c) {
    return glm::all(glm::lessThan(glm::abs(c - Rgb(0xFF, 0xF6, 0xE0)), Rgb(12)));
}

bool IsWhite(Rgb c) {
    return std::min({c.r, c.g, c.b}) > 200;
}

bool IsNavy(Rgb c) {
    return c.r < 60 && c.g < 120 && c.b < 150;
}

/// Nothing in the scenery is as pure as the lamp's green, yellow, orange or red.
bool IsLamp(Rgb c) {
    return c.b < 12 && std::max(c.r, c.g) > 245;
}

struct Run {
    float Middle() const { return start + length / 2; }

    float start = 0;
    float length = 0;
};

/// The longest unbroken stretch of a row that passes the test.
Run LongestRun(const Picture& picture, float y, Test passes, float left = 0,
               float right = screenWidth) {
    Run longest, current;
    for (float x = left; x < right; x += step) {
        current =
            passes(picture.At({x, y})) ? Run{x - current.length, current.length + step} : Run{};
        if (current.length > longest.length) longest = current;
    }
    return longest;
}

}  // namespace

std::optional<glm::vec2> GreenButton(const Picture& picture) {
    // From above, the first full row lies between the button's edge and its lettering.
    for (float y = screenHeight / 2; y > 0; y -= step) {
        const Run run = LongestRun(picture, y, IsButtonGreen);
        if (run.length > 240 && run.length < 700) return glm::vec2(run.Middle(), y - 50);
    }
    return std::nullopt;
}

bool ShowsMainButton(const Picture& picture) {
    const std::optional<glm::vec2> button = GreenButton(picture);
    return button && button->y > 150 && button->y < 300;
}

bool ShowsCatchCard(const Picture& picture) {
    for (float y = 320; y < 420; y += step) {
        if (LongestRun(picture, y, IsCream).length > 800) return true;
    }
    return false;
}

bool ShowsReel(const Picture& picture) {
    // The groove is dark with a white rim, wherever the reel does not hide it.
    float grooveSeen = 0;
    for (float y = trackCenter.y - reelTravel; y < trackCenter.y + reelTravel; y += step) {
        const auto rim = [&](float from, float to) {
            return LongestRun(picture, y, IsWhite, trackCenter.x + from, trackCenter.x + to).length;
        };
        if (IsNavy(picture.At({trackCenter.x - 50, y})) && rim(-95, -60) > 0 && rim(60, 95) > 0)
            grooveSeen += step;
    }
    return grooveSeen > 150;
}

std::optional<float> Tension(const Picture& picture) {
    constexpr float lampHeight = 0.77f * screenHeight + 78;
    constexpr float halfGauge = 520;
    const Run lamp = LongestRun(picture, lampHeight, IsLamp);
    if (lamp.length < 20) return std::nullopt;
    return (lamp.Middle() - screenWidth / 2) / halfGauge;
}

std::string StarCounter(const Picture& picture) {
    std::string drawing;
    for (float y = screenHeight - 55; y > screenHeight - 105; y -= step) {
        for (float x = 100; x < 200; x += step) drawing += IsWhite(picture.At({x, y})) ? '#' : '.';
        drawing += '\n';
    }
    return drawing;
}

}  // namespace brinvale::mouse
