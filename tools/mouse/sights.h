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
/// A wide green button at the foot of the screen: Start, Cast or a duel's I'm Ready.
std::optional<glm::vec2> FootButton(const Picture& picture);
/// The blue button of a pop-up on cream, such as a tutorial's Skip.
std::optional<glm::vec2> PopUpBlueButton(const Picture& picture);

/// Nothing covers or dims the jetty, and the main button is on offer.
bool ShowsMainButton(const Picture& picture);
bool ShowsCatchCard(const Picture& picture);
bool ShowsReel(const Picture& picture);

/// The gold Duel button beside the main button.
std::optional<glm::vec2> DuelButton(const Picture& picture);
/// The first of the fish offered for a duel.
std::optional<glm::vec2> FishOption(const Picture& picture);
/// The bucks price of the first bait offered for the duel's fish.
std::optional<glm::vec2> BaitPurchase(const Picture& picture);

/// The duels' deep-sea backdrop, of the matchmaking and the end screen.
bool ShowsDeepSea(const Picture& picture);

enum class Standing { behind, level, ahead };
/// The colour of the player's own score plate while a duel is fished.
std::optional<Standing> DuelScore(const Picture& picture);
/// The frame of the player's own score on the duel's end screen, on its deep-sea backdrop.
std::optional<Standing> DuelEnd(const Picture& picture);

/// The town's entry in the rail on the right of the fishing screen.
constexpr glm::vec2 townButton{994, 1719};
/// The way back from the town, in its lower left corner.
bool ShowsGoFishing(const Picture& picture);
constexpr glm::vec2 goFishingButton{160, 140};
/// A building's bubble: a cream bubble around a green bill.
std::optional<glm::vec2> TownBubble(const Picture& picture);

/// Where the tension gauge's pointer stands, from -1 to 1.
std::optional<float> Tension(const Picture& picture);

/// The lettering of the status bar's star counter, drawn in characters.
std::string StarCounter(const Picture& picture);
/// The same of every counter in the status bar.
std::string StatusBar(const Picture& picture);

}  // namespace brinvale::mouse
