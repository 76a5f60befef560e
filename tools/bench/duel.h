#pragma once

namespace brinvale {
class Journey;
}  // namespace brinvale

namespace brinvale::bench {

/// From rest in the fishing scene, through a free duel's search, fish and baits, until a fish is
/// hooked in the duel's own scene. The development server's computer is the opponent.
void HookAFishInADuel(Journey& journey);

/// From the catch screen of a duel: gives the duel up, claims the consolation and waits for
/// normal play.
void LeaveTheDuel(Journey& journey);

}  // namespace brinvale::bench
