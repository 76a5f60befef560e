#include "rules/operations/operations.h"

// What a catch adds to the orders, the competition and the records, and what the player data
// tell of them.
namespace brinvale::devserver {

void NoteCatch(Turn& turn, const Species& species, const Cast& cast, Json& fish) {
    fish["in_order"] = CountCatch(turn, species);
    CountCompetitionCatch(turn, species, cast.stars);
    NoteHeaviest(turn, species, cast.weight);
    TellCompetitionPosition(turn.player.id, CompetitionPositionChange(turn), turn.pushes);
}

Json MetaStatus(Turn& turn) {
    const int position = CompetitionPosition(turn);
    turn.player.meta.competition.told = position;
    return {{"golden_machine_timer", MachineTimer(turn)},
            {"competition_position", position},
            {"order_complete", IsOrderComplete(turn)}};
}

}  // namespace brinvale::devserver
