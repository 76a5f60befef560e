#pragma once

#include "server_fixture.h"

namespace brinvale::devserver {

inline const std::string damselfish = "microspathodon_chrysurus";
inline const std::string angelfish = "holacanthus_ciliaris";

/// Lands that fish of the player's location, as if the last cast had hooked it.
inline Json Land(Playground& game, const std::string& fish, int stars = 10, double weight = 0.2) {
    game.store.Edit(game.id, [&](Player& player) { player.cast = {true, fish, stars, weight}; });
    return game.Catch();
}

/// The reward of a delivered order, collected in the town.
inline Json CollectOrder(Playground& game) {
    return game.Ask("order_collect");
}

/// Repeats the request on a new connection, as the client does with one whose reply was lost.
inline Json AskAgainLater(Playground& game, const std::string& name, const Json& fields = {}) {
    game.now += 30;
    game.Reconnect();
    return game.Ask(name, fields);
}

}  // namespace brinvale::devserver
