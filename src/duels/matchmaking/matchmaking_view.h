#pragma once

#include <functional>

#include "duels/duels_needs.h"
#include "duels/live_fish.h"

namespace brinvale {

class DuelsOperations;
class MatchmakingScreen;
class ResourcesLoader;
class SceneObject;
class ShopOperations;

struct MatchmakingServices {
    DuelsOperations& duels;
    ShopOperations& shop;
    ResourcesLoader& resources;
    std::function<void()> loadDuelScene;
    std::function<void()> signIn;
    /// Asks for the fish catalogue, which holds each fish's level.
    std::function<void()> askCatalogue;
    DuelFishMaker liveFish;
    /// Opens the opponent's profile, `SODuelFound` naming the opponent; empty for no button.
    std::function<void()> showOpponentProfile;
};

/// The matchmaking screen over the fishing scene, wired to the duel's events.
MatchmakingScreen& BuildMatchmaking(SceneObject& canvas, const DuelsNeeds& data,
                                    MatchmakingServices services);

}  // namespace brinvale
