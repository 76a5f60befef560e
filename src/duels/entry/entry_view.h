#pragma once

#include <functional>

#include "duels/duels_needs.h"

namespace brinvale {

class DuelsOperations;
class SceneObject;
class StartPVPDuel;

/// The duels' entry pop-up, opened by `onOpenDuelsPopUpEvent`. Once it has closed, the last two
/// calls open the gold store or the premium reel when the player asked for them.
StartPVPDuel& BuildDuelEntry(SceneObject& canvas, const DuelsNeeds& data, DuelsOperations& server,
                             std::function<void()> fetchUserData,
                             std::function<void()> openGoldStore,
                             std::function<void()> openPremiumReel);

}  // namespace brinvale
