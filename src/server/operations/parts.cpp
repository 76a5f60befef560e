// The one place where the operations' parts are taken from the whole of the game's data.
#include "model/game_data.h"
#include "server/operations/account.h"
#include "server/operations/fishing.h"
#include "server/operations/meta.h"
#include "server/operations/shop.h"
#include "server/operations/town.h"
#include "server/operations/worldmap.h"

namespace brinvale {

// Binds references and copies nothing, so what a reply handler writes lands directly in the game's
// data. To widen a feature's reach, add a member to its parts and an initialiser here; a reference
// left without one does not compile.
AccountParts::AccountParts(GameData& all)
    : currencies(all.currencies), account(all.account), fishing(all.fishing) {}

TownParts::TownParts(GameData& all) : currencies(all.currencies), town(all.town), meta(all.meta) {}

// Takes two members from inside the duels data instead of the whole, so fishing replies reach a
// found duel and the player's duel catch but no other duel state.
FishingParts::FishingParts(GameData& all)
    : foundation(all.foundation),
      currencies(all.currencies),
      fishing(all.fishing),
      worldmap(all.worldmap),
      town(all.town),
      meta(all.meta),
      duelFound(all.duels.duelFound),
      playerDuelCatch(all.duels.playerDuelCatch) {}

MetaParts::MetaParts(GameData& all) : currencies(all.currencies), town(all.town), meta(all.meta) {}

ShopParts::ShopParts(GameData& all)
    : currencies(all.currencies), shop(all.shop), fishing(all.fishing) {}

WorldMapParts::WorldMapParts(GameData& all)
    : foundation(all.foundation),
      currencies(all.currencies),
      shop(all.shop),
      fishing(all.fishing),
      worldmap(all.worldmap),
      town(all.town) {}

}  // namespace brinvale
