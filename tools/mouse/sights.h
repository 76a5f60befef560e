#pragma once

#include "desktop.h"

#include <optional>

// What a player makes out on a 9:19.5 screen, by colour and place. A change to the look of these
// few things must be followed here.

namespace brinvale::mouse {

/// The middle of the reel's track, and how far the reel goes either way.
constexpr glm::vec2 trackCenter{210, 560};
constexpr float reelTravel = 320;

/// A wide green button in the lower half: Start, Cast, Proceed, or a pop-up's way on.
std::optional<glm::vec2> GreenButton(const Picture& picture);

/// Nothing covers or dims the jetty, and the main button is on offer.
bool ShowsMainButton(const Picture& picture);
bool ShowsCatchCard(const Picture& picture);
bool ShowsReel(const Picture& picture);

/// Where the tension gauge's pointer stands, from -1 to 1.
std::optional<float> Tension(const Picture& picture);

/// The lettering of the status bar's star counter, drawn in characters.
std::string StarCounter(const Picture& picture);

}  // namespace brinvale::mouse
