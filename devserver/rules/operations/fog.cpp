#include "rules/operations/operations.h"
#include "rules/operations/town.h"

namespace brinvale::devserver {
namespace {

Json Requirement(const Goods& goods) {
    return {{goods.name, goods.amount}};
}

/// Null once the town is clear.
const FogLayer* NextLayer(const Turn& turn) {
    const size_t cleared = std::max(0, turn.player.fogLayer);
    return cleared < turn.tables.fog.size() ? &turn.tables.fog[cleared] : nullptr;
}

void Remove(Turn& turn, int option) {
    const FogLayer* layer = NextLayer(turn);
    Require(layer, "no_fog");
    const Goods& way = layer->options[option - 1];
    // The first way is a goal that the player reaches; the others are paid.
    if (option == 1) {
        if (turn.player.Count(way.name) < way.amount) throw Refusal("not_enough_" + way.name);
    } else {
        turn.Take(way.name, way.amount);
    }
    Town town(turn);
    town.Reveal(++turn.player.fogLayer);
}

}  // namespace

Json FogInfo(Turn& turn) {
    turn.player.fogRemovedWith = 0;
    const FogLayer* layer = NextLayer(turn);
    if (!layer) return {{"next_layer", {{"fog_layer", turn.player.fogLayer}}}};
    const Goods& goal = layer->options[0];
    return {{"next_layer",
             {{"fog_layer", turn.player.fogLayer + 1},
              {"option_1", Requirement(goal)},
              {"option_1_progress", turn.player.Count(goal.name)},
              {"option_2", Requirement(layer->options[1])},
              {"option_3", Requirement(layer->options[2])}}}};
}

Json FogRemove(Turn& turn) {
    const int option = turn.request.Int("option", 1, 3);
    // A removal sent again, or late, is answered from the town as it stands, and paid once.
    if (option != turn.player.fogRemovedWith) {
        Remove(turn, option);
        turn.player.fogRemovedWith = option;
    }
    Json reply = turn.Counts({"gold", "bucks", "crystals", "pearls"});
    reply["fog_layer"] = turn.player.fogLayer;
    return reply;
}

}  // namespace brinvale::devserver
