/*
 * Compiles GameData's defaulted constructor and destructor here, in one place.
 */
#include "model/game_data.h"

namespace brinvale {

GameData::GameData() = default;
GameData::~GameData() = default;

}  // namespace brinvale
