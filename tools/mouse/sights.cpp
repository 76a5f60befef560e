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

bool IsGold(Rgb c) {
    return c.r > 220 && c.g > 150 && c.g < 225 && c.b < 90;
}

bool IsBlue(Rgb c) {
    return c.b > 180 && c.b > c.r + 80 && c.g > 110 && c.g < c.b;
}

bool IsRed(Rgb c) {
    return c.r > 200 && c.g < 140 && c.b < 120;
}

bool IsPlateGreen(Rgb c) {
    return c.g > 150 && c.g > c.r + 40 && c.g > c.b + 40;
}

/// The duels' backdrop under the sea.
bool IsDeepSea(Rgb c) {
    return c.b < 170 && c.b > c.r + 60 && c.b > c.g + 20;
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

/// From above, the first full row of a green button lies between its edge and its lettering. A
/// bar, such as the free duels', is as wide but not as tall, on either end.
std::optional<glm::vec2> GreenButtonBelow(const Picture& picture, float from) {
    for (float y = from; y > 0; y -= step) {
        const Run run = LongestRun(picture, y, IsButtonGreen);
        const auto tall = [&](float x) { return IsButtonGreen(picture.At({x, y - 90})); };
        if (run.length > 240 && run.length < 700 && tall(run.start + 20) &&
            tall(run.start + run.length - 20))
            return glm::vec2(run.Middle(), y - 50);
    }
    return std::nullopt;
}

/// Which of the colours of a standing most of a row shows, between two places.
std::optional<Standing> Colours(const Picture& picture, float y, float left, float right,
                                Test level) {
    int ahead = 0, behind = 0, even = 0;
    for (float x = left; x < right; x += step) {
        const Rgb seen = picture.At({x, y});
        ahead += IsPlateGreen(seen);
        behind += IsRed(seen);
        even += level(seen);
    }
    const int most = std::max({ahead, behind, even});
    if (most < 4) return std::nullopt;
    return most == ahead ? Standing::ahead : most == behind ? Standing::behind : Standing::level;
}

}  // namespace

std::optional<glm::vec2> GreenButton(const Picture& picture) {
    return GreenButtonBelow(picture, screenHeight / 2);
}

std::optional<glm::vec2> FootButton(const Picture& picture) {
    return GreenButtonBelow(picture, 400);
}

std::optional<glm::vec2> PopUpBlueButton(const Picture& picture) {
    for (float y = screenHeight * 0.8f; y > screenHeight * 0.2f; y -= step) {
        const Run run = LongestRun(picture, y, IsBlue);
        if (run.length > 200 && run.length < 500 && IsCream(picture.At({run.Middle(), y + 30})))
            return glm::vec2(run.Middle(), y - 40);
    }
    return std::nullopt;
}

std::optional<glm::vec2> DuelButton(const Picture& picture) {
    const std::optional<glm::vec2> main = GreenButton(picture);
    if (!main) return std::nullopt;
    for (float y = main->y + 45; y > main->y - 45; y -= step) {
        const Run run = LongestRun(picture, y, IsGold, 0, main->x - 150);
        if (run.length > 120) return glm::vec2(run.Middle(), main->y);
    }
    return std::nullopt;
}

std::optional<glm::vec2> FishOption(const Picture& picture) {
    for (float y = 1300; y > 700; y -= step) {
        const Run run = LongestRun(picture, y, IsCream, 0, screenWidth / 2);
        if (run.length > 250 && run.length < 450) return glm::vec2(run.Middle(), y - 150);
    }
    return std::nullopt;
}

std::optional<glm::vec2> BaitPurchase(const Picture& picture) {
    // The first offer is the player's own fish's bait: found from the top, clicked below its edge.
    for (float y = 900; y < 1500; y += step) {
        const Run run = LongestRun(picture, y, IsButtonGreen, 400, 900);
        if (run.length > 180 && run.length < 330) return glm::vec2(run.Middle(), y + 40);
    }
    return std::nullopt;
}

std::optional<Standing> DuelScore(const Picture& picture) {
    return Colours(picture, screenHeight - 265, 150, 450, IsCream);
}

bool ShowsDeepSea(const Picture& picture) {
    return IsDeepSea(picture.At({40, 1450}));
}

std::optional<Standing> DuelEnd(const Picture& picture) {
    const std::optional<glm::vec2> claim = GreenButton(picture);
    if (!ShowsDeepSea(picture) || !claim || claim->y < 500) return std::nullopt;
    // The draw's frame is neither green nor red.
    return Colours(picture, 1450, 150, 450, [](Rgb c) {
        return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 90 && !IsDeepSea(c) &&
               !IsRed(c) && !IsPlateGreen(c);
    });
}

bool ShowsGoFishing(const Picture& picture) {
    // Beside its icon.
    return IsBlue(picture.At(goFishingButton + glm::vec2(-35, 45)));
}

std::optional<glm::vec2> TownBubble(const Picture& picture) {
    // The lowest, since one at the top may lie under the status bar's counters.
    std::optional<glm::vec2> lowest;
    for (float y = screenHeight - 250; y > 300; y -= step) {
        const Run run = LongestRun(picture, y, IsCream);
        if (run.length < 50 || run.length > 220) continue;
        // Below the bubble's rounded top lies the bill, green with pale and dark prints, and the
        // outline closes it in: cream on either side, though wider than the top. Grass below a
        // label has no cream beside it.
        const float billRow = y - 40;
        const auto green = [&]() -> std::optional<float> {
            for (float d = 0; d < run.length / 2; d += step) {
                for (const float x : {run.Middle() - d, run.Middle() + d}) {
                    if (IsPlateGreen(picture.At({x, billRow}))) return x;
                }
            }
            return std::nullopt;
        }();
        if (!green) continue;
        const auto cream = [&](float direction) -> std::optional<float> {
            for (float d = 0; d < 100; d += step) {
                const float x = *green + direction * d;
                if (IsCream(picture.At({x, billRow}))) return x;
            }
            return std::nullopt;
        };
        const std::optional<float> left = cream(-1), right = cream(1);
        if (left && right) lowest = glm::vec2((*left + *right) / 2, billRow);
    }
    return lowest;
}

bool ShowsMainButton(const Picture& picture) {
    const std::optional<glm::vec2> button = GreenButton(picture);
    return button && button->y > 150 && button->y < 300;
}

bool ShowsCatchCard(const Picture& picture) {
    // A duel's card is taller, by the line of the duel's stars.
    for (float y = 320; y < 800; y += step) {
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

namespace {

std::string StatusCounter(const Picture& picture, float left, float right) {
    std::string drawing;
    for (float y = screenHeight - 55; y > screenHeight - 105; y -= step) {
        for (float x = left; x < right; x += step)
            drawing += IsWhite(picture.At({x, y})) ? '#' : '.';
        drawing += '\n';
    }
    return drawing;
}

}  // namespace

std::string StarCounter(const Picture& picture) {
    return StatusCounter(picture, 100, 200);
}

std::string StatusBar(const Picture& picture) {
    return StatusCounter(picture, 0, screenWidth);
}

}  // namespace brinvale::mouse
