#pragma once

#include <string_view>

namespace brinvale {

class Journey;

// The steps of a fishing attempt, taken by touch alone.

enum class Timing { Perfect, Nice, Plain };

/// The fishing's Start, which the duel entry's row of searches, also called Start, may lie over.
inline constexpr const char* startButton = "DuelAndCast/Start";
/// How WinTheFight's failure begins when the fish is lost.
inline constexpr std::string_view fishGotAway = "The fish got away";

/// Taps Start and waits for the Cast button.
void StartAttempt(Journey& journey);
/// Watches the needle and taps Cast.
void Cast(Journey& journey, Timing timing = Timing::Perfect);
/// From rest until the reel shows, past a new player's explainer. The fish is sure to bite.
void HookAFish(Journey& journey);
/// From the cast until the reel shows, past a new player's explainer.
void AwaitTheBite(Journey& journey);
/// From the reel's showing until the fish is beaten.
void WinTheFight(Journey& journey);
/// Waits out the catch screen and taps Proceed.
void Proceed(Journey& journey);
/// Until Start is back, past the prompts that a catch may bring.
void WaitUntilAtRest(Journey& journey);
/// Closes the name prompt and the profile hint, if either shows.
void DismissPrompts(Journey& journey);

/// One whole attempt, from rest to rest.
void LandAFish(Journey& journey);

}  // namespace brinvale
