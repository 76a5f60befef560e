#pragma once

#include <functional>

#include "duels/duels_needs.h"
#include "duels/overlays/overlays_view.h"

namespace brinvale {

class EndDuelScreen;
class ResourcesLoader;
class TokenDelivery;

/// The end of the duel and its prize, over the fishing scene.
EndDuelScreen& BuildEndDuelScreen(SceneObject& canvas, const DuelsNeeds& data,
                                  DuelsOperations& server, ResourcesLoader& resources,
                                  TokenDelivery& tokens, const DuelAttemptEvents& attempt,
                                  std::function<void()> reloadScene,
                                  std::function<void()> openReel);

}  // namespace brinvale
