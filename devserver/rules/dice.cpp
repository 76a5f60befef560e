/*
 * Turns a seeded counter into fractions and yes-or-no outcomes, unless a rigged outcome for that
 * draw is waiting, which is used up first.
 */
#include "rules/dice.h"

namespace brinvale::devserver {

double Dice::Fraction(Draw draw) {
    if (const auto settled = rigged.extract(draw)) return settled.mapped();

    // SplitMix64: unlike the standard distributions, it gives the same numbers everywhere.
    const bool aside = draw == Draw::Order || draw == Draw::Competition || draw == Draw::Machine;
    uint64_t bits = (aside ? sideState : state) += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
}

bool Dice::Happens(Draw draw, double probability) {
    // Compared with the probability, a rigged 1 would fail and a rigged 0 would nearly always
    // happen.
    if (rigged.contains(draw)) return Fraction(draw) != 0;
    return Fraction(draw) < probability;
}

}  // namespace brinvale::devserver
