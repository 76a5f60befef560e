#include "scenes/fishing_duels.h"

#include "duels/entry/entry_view.h"
#include "duels/entry/start_pvp_duel.h"
#include "duels/matchmaking/matchmaking_screen.h"
#include "duels/matchmaking/matchmaking_view.h"
#include "foundations/screens/screens_manager.h"
#include "model/game_data.h"
#include "scenes/scene_context.h"
#include "server/operations/duels.h"
#include "server/operations/shop.h"
#include "server/server_connection_manager.h"
#include "shop/gold_store/gold_store_screen.h"
#include "startup/scenes/scene_loader.h"

namespace brinvale {
namespace {

/// Tells the server that the duel's scene is here, so that the fishing may start.
class DuelLoadReporter : public Component {
public:
    DuelLoadReporter(const GameData& data, DuelsOperations& server) : data(data), server(server) {}

private:
    void OnStart() override {
        if (data.foundation.fishingGameStatus.Value != FishingGameStatus::Duel) return;
        const SODuelFound& duel = data.duels.duelFound;
        if (duel.phase == "load_location") server.DuelLoaded(duel.duel_id);
    }

    const GameData& data;
    DuelsOperations& server;
};

}  // namespace

void AddDuels(const DuelCanvases& canvases, ScreensManager& switcher,
              ServerConnectionManager& gateway, const SceneContext& context) {
    GameData& data = context.data;
    auto& duels = gateway.Operations<DuelsOperations>();
    SceneObject& entry = BuildDuelEntry(
        canvases.popUps, data, duels, [&gateway] { gateway.FetchUserData(); },
        [&switcher] { switcher.Open(goldStoreScreen); }, [] {}).Object();
    SceneObject& matchmaking =
        BuildMatchmaking(canvases.screens, data,
                         {.duels = duels,
                          .shop = gateway.Operations<ShopOperations>(),
                          .resources = context.resourcesLoader,
                          .loadDuelScene =
                              [] {
                                  if (SceneLoader::Instance)
                                      SceneLoader::Instance->ForceLoadScene(fishingSceneName);
                              },
                          .signIn = [&gateway] { gateway.AskAuthorization(); }})
            .Object();
    // In the duel's own scene the start-up check would load the scene again, for ever.
    if (data.foundation.fishingGameStatus.Value == FishingGameStatus::Duel) {
        matchmaking.SetActive(false);
        entry.SetActive(false);
    }
    canvases.scene.AddChild("DuelLoad").Add<DuelLoadReporter>(data, duels);
}

}  // namespace brinvale
