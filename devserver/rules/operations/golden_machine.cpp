/*
 * Pays out gold from a weighted prize table, then makes the player wait. A player's first spin
 * draws from rows of its own, chosen by machineSpun, so that flag may change only after the draw.
 */
#include "rules/operations/operations.h"

namespace brinvale::devserver {
namespace {

constexpr int64_t machineRest = 4 * 60 * 60;
/// A spin asked for this much early is granted: the client's clock may run a little ahead.
constexpr int64_t machineLeeway = 10;

int DrawPrize(Turn& turn) {
    const std::vector<MachinePrize>& prizes = turn.tables.machine;
    const bool first = !turn.player.meta.machineSpun;
    double total = 0;
    for (const MachinePrize& prize : prizes) {
        if (prize.first == first) total += prize.percent;
    }
    // The percents are weights and need not add up to 100. With rows of 50, 30 and 20, a fraction
    // of 0.6 leaves 60, then 10, then -20: the second row wins. If rounding keeps the rest from
    // falling below zero, the last matching row stands.
    double left = turn.dice.Fraction(Draw::Machine) * total;
    int won = 0;
    for (const MachinePrize& prize : prizes) {
        if (prize.first != first) continue;
        won = prize.gold;
        left -= prize.percent;
        if (left < 0) break;
    }
    return won;
}

}  // namespace

int64_t MachineTimer(const Turn& turn) {
    return std::max<int64_t>(0, turn.player.meta.machineReadyAt - turn.now);
}

Json GoldenMachinePrepare(Turn& turn) {
    return {{"skip_ad", !turn.player.meta.machineSpun}};
}

Json GoldenMachineSpin(Turn& turn) {
    MetaState& meta = turn.player.meta;
    Require(turn.now + machineLeeway >= meta.machineReadyAt, "machine_not_ready");
    const int prize = DrawPrize(turn);
    turn.Give("gold", prize);
    meta.machineSpun = true;
    meta.machineReadyAt = turn.now + machineRest;
    return {{"prize", prize},
            {"gold", turn.player.Count("gold")},
            {"golden_machine_timer", machineRest}};
}

}  // namespace brinvale::devserver
