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
usage: brinvale-mouse land            fishes until one is landed, however many get away, or until
                                      the duel being fished ends
       brinvale-mouse stars           waits for the main button, and draws the star counter
       brinvale-mouse counters        the same for every counter of the status bar
       brinvale-mouse duel [buy]      finds an opponent, takes the first fish (buying its bait for
                                      bucks with buy), is ready, and waits for the duel's fishing
       brinvale-mouse standing        tells whether the player is ahead, level or behind in a duel,
                                      or that it ended
       brinvale-mouse result          waits for the duel's end, and tells won, lost or drawn
       brinvale-mouse claim           claims the duel's prize, spins the reel of a win, and waits
                                      for the main button
       brinvale-mouse town            goes to the town, collects a bubble and goes fishing again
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

void Click(Desktop& desktop, glm::vec2 point) {
    desktop.MoveTo(point);
    desktop.Hold(true);
    desktop.Hold(false);
}

/// Looks until the sight finds what it looks for.
template <typename Sight>
auto Await(const Desktop& desktop, Sight sight) {
    for (;;) {
        if (auto found = sight(NextLook(desktop))) return *found;
    }
}

/// Clicks what the sight finds, again while it is still there, until the next screen shows.
template <typename Sight, typename Shows>
void Tap(Desktop& desktop, Sight sight, Shows next) {
    for (Clock::time_point lastClick;;) {
        const Picture seen = NextLook(desktop);
        if (next(seen)) return;
        const std::optional<glm::vec2> found = sight(seen);
        if (!found || Clock::now() - lastClick < betweenClicks) continue;
        Click(desktop, *found);
        lastClick = Clock::now();
    }
}

std::optional<glm::vec2> PopUpButton(const Picture& seen) {
    const std::optional<glm::vec2> button = GreenButton(seen);
    return button && button->y > 500 ? button : std::nullopt;
}

bool ShowsMatchmaking(const Picture& seen) {
    return ShowsDeepSea(seen) && !PopUpButton(seen);
}

bool IsFishingTheDuel(const Picture& seen) {
    return ShowsMainButton(seen) && DuelScore(seen);
}

void EnterDuel(Desktop& desktop, bool buy) {
    Tap(
        desktop,
        [](const Picture& seen) { return ShowsMainButton(seen) ? DuelButton(seen) : std::nullopt; },
        PopUpButton);
    Tap(desktop, PopUpButton, ShowsMatchmaking);
    const auto ready = [](const Picture& seen) {
        return ShowsDeepSea(seen) ? FootButton(seen) : std::nullopt;
    };
    Tap(desktop, FishOption, [&](const Picture& seen) { return ready(seen).has_value(); });
    if (buy) {
        Click(desktop, Await(desktop, BaitPurchase));
        std::this_thread::sleep_for(betweenClicks);
    }
    Tap(desktop, ready, IsFishingTheDuel);
}

constexpr std::string_view Named(Standing standing, bool ended) {
    switch (standing) {
        case Standing::ahead: return ended ? "won" : "ahead";
        case Standing::behind: return ended ? "lost" : "behind";
        case Standing::level: return ended ? "drawn" : "level";
    }
    return "";
}

/// The standing in the duel once the plates have taken the last catch, or its end.
std::string_view ReadStanding(const Desktop& desktop) {
    const auto standing = [](const Picture& seen) -> std::optional<std::string_view> {
        if (DuelEnd(seen)) return "ended";
        const std::optional<Standing> plate =
            ShowsMainButton(seen) ? DuelScore(seen) : std::nullopt;
        return plate ? std::optional(Named(*plate, false)) : std::nullopt;
    };
    Await(desktop, standing);
    std::this_thread::sleep_for(2 * betweenClicks);
    return Await(desktop, standing);
}

/// Claims the prize, and spins the reel if it is a win's; tutorials on the way, which may come a
/// moment after the main button, are skipped.
void Claim(Desktop& desktop) {
    Await(desktop, DuelEnd);
    std::optional<Clock::time_point> free;
    for (Clock::time_point lastClick;;) {
        const Picture seen = NextLook(desktop);
        if (!ShowsMainButton(seen) || DuelEnd(seen)) {
            free.reset();
        } else if (!free) {
            free = Clock::now();
        } else if (Clock::now() - *free > 3 * betweenClicks) {
            return;
        }
        // Never the main button, which would cast.
        std::optional<glm::vec2> button = PopUpButton(seen);
        if (!button) button = PopUpBlueButton(seen);
        if (!button || Clock::now() - lastClick < betweenClicks) continue;
        Click(desktop, *button);
        lastClick = Clock::now();
    }
}

void CollectInTown(Desktop& desktop) {
    Tap(
        desktop,
        [](const Picture& seen) {
            return ShowsMainButton(seen) ? std::optional(townButton) : std::nullopt;
        },
        ShowsGoFishing);
    // The town fades in, and takes no touch before it has.
    std::this_thread::sleep_for(2 * betweenClicks);
    // The bubble rises and shrinks when it is taken; one still there did not take the click.
    // It bobs, so a look that misses it once does not yet mean it was taken.
    const glm::vec2 bubble = Await(desktop, TownBubble);
    Click(desktop, bubble);
    for (Clock::time_point lastClick = Clock::now(), lastSeen = lastClick;;) {
        const std::optional<glm::vec2> still = TownBubble(NextLook(desktop));
        const Clock::time_point now = Clock::now();
        if (still && glm::distance(*still, bubble) < 60) {
            lastSeen = now;
            if (now - lastClick > 3 * betweenClicks) {
                Click(desktop, *still);
                lastClick = now;
            }
        } else if (now - lastSeen > 3 * betweenClicks && now - lastClick > 3 * betweenClicks) {
            break;
        }
    }
    std::this_thread::sleep_for(2 * betweenClicks);
    Tap(
        desktop,
        [](const Picture& seen) {
            return ShowsGoFishing(seen) ? std::optional(goFishingButton) : std::nullopt;
        },
        ShowsMainButton);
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
        // A duel that ends is claimed by the caller.
        if (DuelEnd(seen)) return fmt::print("The duel ended in fight {}.\n", fights);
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

// How many characters two drawings of one place differ in.
size_t Differences(const std::string& one, const std::string& other) {
    if (one.size() != other.size()) return std::max(one.size(), other.size());
    size_t differences = 0;
    for (size_t at = 0; at < one.size(); ++at) differences += one[at] != other[at];
    return differences;
}

void DrawCounter(const Desktop& desktop, std::string (*counter)(const Picture&)) {
    // The screen may still fade in, or a counter count up, once the main button shows: the
    // drawing is taken when it holds still for a second, but for the sky behind its edges.
    std::string drawn;
    for (;;) {
        const Picture seen = NextLook(desktop);
        if (!ShowsMainButton(seen)) {
            drawn.clear();
            continue;
        }
        std::string now = counter(seen);
        if (!drawn.empty() && Differences(now, drawn) <= 6) break;
        drawn = std::move(now);
        std::this_thread::sleep_for(1s);
    }
    fmt::print("{}", drawn);
}

void Run(const std::vector<std::string>& words) {
    const std::string command = words.empty() ? "" : words.front();
    if (command == "land" && words.size() == 1) {
        Desktop desktop;
        Land(desktop);
    } else if (command == "stars" && words.size() == 1) {
        DrawCounter(Desktop(), StarCounter);
    } else if (command == "counters" && words.size() == 1) {
        DrawCounter(Desktop(), StatusBar);
    } else if (command == "duel" &&
               (words.size() == 1 || (words.size() == 2 && words[1] == "buy"))) {
        Desktop desktop;
        EnterDuel(desktop, words.size() == 2);
    } else if (command == "standing" && words.size() == 1) {
        fmt::print("{}\n", ReadStanding(Desktop()));
    } else if (command == "result" && words.size() == 1) {
        const Desktop desktop;
        // The frames are drawn in once the screen has risen.
        Await(desktop, DuelEnd);
        std::this_thread::sleep_for(2 * betweenClicks);
        fmt::print("{}\n", Named(Await(desktop, DuelEnd), true));
    } else if (command == "claim" && words.size() == 1) {
        Desktop desktop;
        Claim(desktop);
    } else if (command == "town" && words.size() == 1) {
        Desktop desktop;
        CollectInTown(desktop);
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
