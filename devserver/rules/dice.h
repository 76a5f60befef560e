#pragma once

#include <cstdint>
#include <map>

namespace brinvale::devserver {

/// What a cast leaves to chance.
enum class Draw {
    Bite,
    Legendary,
    /// From 0, the location's commonest fish, to 1, its rarest ordinary one.
    Species,
    /// From 0, the smallest, to 1, the largest that the fish's level allows.
    Size,
    Delay,
    /// From 0, the heaviest fish of its stars, to 1, the lightest.
    Weight,
    /// What an order asks for, and of what; the rivals' hours.
    Order,
    Competition,
    /// From 0, the golden machine's smallest prize, to 1, its largest.
    Machine,
};

/// The server's source of chance. The same seed gives the same game.
class Dice {
public:
    explicit Dice(uint64_t seed) : state(seed), sideState(~seed) {}

    /// Evenly spread over 0 to 1.
    double Fraction(Draw draw);
    bool Happens(Draw draw, double probability);

    /// Settles the next draw of this kind, whatever its odds: 1 or 0 for whether it happens, or
    /// the fraction.
    void Rig(Draw draw, double outcome) { rigged[draw] = outcome; }

private:
    uint64_t state;
    /// The orders', the competition's and the machine's, so that they leave the casts as they were.
    uint64_t sideState;
    std::map<Draw, double> rigged;
};

}  // namespace brinvale::devserver
