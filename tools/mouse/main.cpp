#include "sights.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <thread>

namespace brinvale::mouse {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto usage = R"(Plays the game on an X display that its window fills, by eye and by mouse.
usage: brinvale-mouse land            fishes until one is landed, however many get away
       brinvale-mouse stars           waits for the main button, and draws the star counter
       brinvale-mouse picture FILE    writes the screen as a PNG
It waits without end; the caller sets the limit.)";

constexpr auto betweenLooks = 40ms;
/// A button that is still there has not taken the click, or not been drawn again yet.
constexpr auto betweenClicks = 700ms;

Picture NextLook(const Desktop& desktop) {
    std::this_thread::sleep_for(betweenLooks);
    return desktop.Look();
}

/// Pulls the reel up to start, then steers the pointer to the middle without ever resting.
void Fight(Desktop& desktop) {
    desktop.MoveTo(trackCenter - glm::vec2(0, reelTravel));
    desktop.Hold(true);
    float hand = -1;
    float balance = 0;
    float winding = 0;
    for (Picture seen = NextLook(desktop); ShowsReel(seen); seen = NextLook(desktop)) {
        const std::optional<float> tension = Tension(seen);
        // A gentle hand, because a slow machine shows its effect late.
        balance = std::clamp(balance - 0.02f * tension.value_or(0), -0.9f, 0.9f);
        const float wanted = tension ? balance - 0.7f * *tension : 0.1f;
        hand += std::clamp(wanted - hand, -0.2f, 0.2f);
        winding += 0.7f;
        const float place = std::clamp(hand, -0.9f, 0.9f) + 0.06f * std::sin(winding);
        desktop.MoveTo(trackCenter + glm::vec2(0, place * reelTravel));
    }
    desktop.Hold(false);
}

void Land(Desktop& desktop) {
    int fights = 0;
    bool landed = false;
    for (Clock::time_point lastClick;;) {
        const Picture seen = NextLook(desktop);
        if (ShowsReel(seen)) {
            ++fights;
            Fight(desktop);
            continue;
        }
        // Proceed may be taken while it still slides in, before it looks like the main button.
        const bool card = ShowsCatchCard(seen);
        landed = landed || card;
        if (landed && !card && ShowsMainButton(seen))
            return fmt::print("Landed a fish in fight {}.\n", fights);
        const std::optional<glm::vec2> button = GreenButton(seen);
        if (!button || Clock::now() - lastClick < betweenClicks) continue;
        desktop.MoveTo(*button);
        desktop.Hold(true);
        desktop.Hold(false);
        lastClick = Clock::now();
    }
}

void DrawStars(const Desktop& desktop) {
    Picture seen = desktop.Look();
    while (!ShowsMainButton(seen)) seen = NextLook(desktop);
    fmt::print("{}", StarCounter(seen));
}

void Run(const std::vector<std::string>& words) {
    const std::string command = words.empty() ? "" : words.front();
    if (command == "land" && words.size() == 1) {
        Desktop desktop;
        Land(desktop);
    } else if (command == "stars" && words.size() == 1) {
        DrawStars(Desktop());
    } else if (command == "picture" && words.size() == 2) {
        Desktop().Look().SavePng(words[1]);
    } else {
        throw std::runtime_error(usage);
    }
}

}  // namespace
}  // namespace brinvale::mouse

int main(int count, char** arguments) try {
    brinvale::mouse::Run({arguments + 1, arguments + count});
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
