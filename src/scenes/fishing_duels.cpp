#include "scenes/fishing_duels.h"

#include "duels/chat/chat_view.h"
#include "duels/end/end_view.h"
#include "duels/entry/entry_view.h"
#include "duels/entry/start_pvp_duel.h"
#include "duels/matchmaking/matchmaking_screen.h"
#include "duels/matchmaking/matchmaking_view.h"
#include "duels/overlays/overlays_view.h"
#include "duels/reel/premium_spin_claim.h"
#include "economy/currency/confirmation_text.h"
#include "economy/currency/token_delivery.h"
#include "economy/economy.h"
#include "foundations/data/listen.h"
#include "foundations/screens/screens_manager.h"
#include "model/game_data.h"
#include "scenes/account_hooks.h"
#include "scenes/scene_context.h"
#include "server/operations/duels.h"
#include "server/operations/shop.h"
#include "server/operations/worldmap.h"
#include "server/server_connection_manager.h"
#include "shop/gold_store/gold_store_screen.h"
#include "startup/scenes/scene_loader.h"

namespace brinvale {
namespace {

void LoadFishingScene() {
    if (SceneLoader::Instance) SceneLoader::Instance->ForceLoadScene(fishingSceneName);
}

}  // namespace

void AddDuels(const DuelPlaces& places, ScreensManager& switcher, const Economy& economy,
              ServerConnectionManager& gateway, const SceneContext& context) {
    GameData& data = context.data;
    auto& duels = gateway.Operations<DuelsOperations>();
    SceneObject& prizes = places.popUps.AddChild("DuelPrize", Placement::Fill());
    auto& tokens =
        prizes.Add<TokenDelivery>(TokenDelivery::Config{economy.currencies, economy.flying});
    auto& premium =
        prizes.Add<PremiumSpinClaim>({data, duels, tokens, prizes, BuildConfirmationText(prizes)});
    Listen(data.duels.onPremiumSpinSpin, premium, &PremiumSpinClaim::PrizeSetResponse);

    SceneObject& entry = BuildDuelEntry(
                             places.popUps, data, duels, [&gateway] { gateway.FetchUserData(); },
                             [&switcher] { switcher.Open(goldStoreScreen); },
                             [&premium] { premium.StartBtnClicked(); })
                             .Object();
    AddPushReminder(entry, SettingsEnum::PushDuels, data, gateway);
    SceneObject& matchmaking =
        BuildMatchmaking(
            places.screens, data,
            {.duels = duels,
             .shop = gateway.Operations<ShopOperations>(),
             .resources = context.resourcesLoader,
             .loadDuelScene = LoadFishingScene,
             .signIn = [&gateway] { gateway.AskAuthorization(); },
             .askCatalogue =
                 [&gateway] { gateway.Operations<WorldMapOperations>().FishLabList(); }})
            .Object();
    if (SceneObject* opponent = matchmaking.FindDescendant("Opponent")) {
        OpenProfileOnTap(*opponent, data.account,
                         [&data] { return data.duels.duelFound.opponent_username; });
    }
    // In the duel's own scene the start-up check would load the scene again, for ever.
    if (data.foundation.fishingGameStatus.Value == FishingGameStatus::Duel) {
        matchmaking.SetActive(false);
        entry.SetActive(false);
    }

    const DuelAttemptEvents attempt{places.castStarted, places.attemptEnded};
    BuildDuelOverlays(places.duelTop, places.duelBottom, data, duels, attempt);
    BuildDuelChat(places.popUps, places.duelTop, places.duelBottom, data, duels,
                  context.resourcesLoader);
    BuildEndDuelScreen(places.screens, data, duels, context.resourcesLoader, tokens, attempt,
                       LoadFishingScene);
}

}  // namespace brinvale
