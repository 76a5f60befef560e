/*
 * Adds the duel feature to a fishing scene: entry, matchmaking, overlays, chat, reward reels and
 * the end screen. Most parts know each other only through callbacks and events joined here, with
 * DuelsOperations as their shared way to the server. The order matters where one part is handed to
 * the next: the token delivery precedes the reels, and each reel precedes the screen that opens
 * it.
 */
#include "scenes/fishing_duels.h"

#include "duels/chat/chat_view.h"
#include "duels/end/end_duel_screen.h"
#include "duels/end/end_view.h"
#include "duels/entry/entry_view.h"
#include "duels/entry/start_pvp_duel.h"
#include "duels/matchmaking/matchmaking_screen.h"
#include "duels/matchmaking/matchmaking_view.h"
#include "duels/overlays/overlays_view.h"
#include "duels/reel/reel_view.h"
#include "duels/reel/spin_reward_machine.h"
#include "duels/reel/spin_reward_pop_up.h"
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
#include "worldmap/live_fish/fish_ui_instancer.h"

namespace brinvale {
namespace {

// Gives back a maker, and each call of it puts a fish instancer on the given place and returns two
// functions bound to it. The maker holds `context` and `server` by reference, so both must outlive
// it.
DuelFishMaker LiveFish(const SceneContext& context, WorldMapOperations& server) {
    return [&context, &server](SceneObject& place) {
        auto& fish = place.Add<FishUIInstancer>({context.data, context.resourcesLoader, server});
        return DuelFishSlot{
            .show = [&fish](
                        const std::string& name, const std::string& location,
                        bool transparent) { fish.InstantiateFish(name, location, transparent); },
            .destroyAfter =
                [&fish](float seconds) {
                    // Asking to remove a fish that was not shown, or is already gone, does
                    // nothing.
                    if (fish.HasFish()) fish.StartRoutine(fish.DestroyInstance(seconds));
                },
        };
    };
}

}  // namespace

void AddDuels(const DuelPlaces& places, ScreensManager& switcher, const Economy& economy,
              ServerConnectionManager& gateway, const SceneContext& context) {
    GameData& data = context.data;
    auto& duels = gateway.Operations<DuelsOperations>();
    // Needs the loader that BuildFirstScene left in the services. Matchmaking and the end screen
    // get copies of this callback.
    const auto loadFishingScene = [&loader = *context.services.sceneLoader] {
        loader.ForceLoadScene(fishingSceneName);
    };
    SceneObject& prizes = places.popUps.AddChild("DuelPrize", Placement::Fill());
    // One delivery serves both reels and the end screen.
    auto& tokens =
        prizes.Add<TokenDelivery>(TokenDelivery::Config{economy.currencies, economy.flying});
    // The last argument chooses the premium reel; the ordinary one is built further down with
    // false.
    const RewardReel premium =
        BuildRewardReel(places.popUps, data, tokens, context.resourcesLoader, true);
    auto& start = premium.spin.object.Add<PremiumSpinStartButton>(
        {[&duels] { duels.PremiumSpinSpin(); }, premium.spin.object});
    // A tap goes to the start button, which holds the server request as a callback. The machine
    // and the pop-up then both listen for onPremiumSpinSpin, one for its prizes and the other to
    // spin.
    premium.spin.onClick.Add(start, &PremiumSpinStartButton::StartBtnClicked);
    Listen(data.duels.onPremiumSpinSpin, premium.machine, &SpinRewardMachine::PrizeSetResponse);
    Listen(data.duels.onPremiumSpinSpin, premium.popUp, &SpinRewardMachinePopUp::SpinMachine);

    const DuelFishMaker liveFish = LiveFish(context, gateway.Operations<WorldMapOperations>());
    SceneObject& entry = BuildDuelEntry(
                             places.popUps, data, duels, [&gateway] { gateway.FetchUserData(); },
                             [&switcher] { switcher.Open(goldStoreScreen); },
                             [&reel = premium.popUp] { reel.PopUp(); })
                             .Object();
    // Relies on the entry pop-up having a descendant named "Body"; without it no reminder is
    // added.
    AddPushReminder(entry, SettingsEnum::PushDuels, data, gateway);
    SceneObject& matchmaking =
        BuildMatchmaking(
            places.screens, data,
            {.duels = duels,
             .shop = gateway.Operations<ShopOperations>(),
             .resources = context.resourcesLoader,
             .loadDuelScene = loadFishingScene,
             .signIn = [&gateway] { gateway.AskAuthorization(); },
             .askCatalogue = [&gateway] { gateway.Operations<WorldMapOperations>().FishLabList(); },
             .liveFish = liveFish})
            .Object();
    if (SceneObject* opponent = matchmaking.FindDescendant("Opponent")) {
        // The opponent changes from duel to duel, so the name is read from duelFound at the tap
        // and not now.
        OpenProfileOnTap(*opponent, data.account,
                         [&data] { return data.duels.duelFound.opponent_username; });
    }
    // In the duel's own scene the start-up check would load the scene again, for ever.
    if (data.foundation.fishingGameStatus.Value == FishingGameStatus::Duel) {
        // Both are still built and only switched off, so the callbacks and events joined above
        // stay valid in either scene.
        matchmaking.SetActive(false);
        entry.SetActive(false);
    }

    // The overlays and the end screen share this pair, so both follow the same casts.
    const DuelAttemptEvents attempt{places.castStarted, places.attemptEnded};
    BuildDuelOverlays(places.duelTop, places.duelBottom, places.popUps, data, duels, attempt,
                      liveFish);
    // The settings button is found by name and passed as a pointer, which is null if the scene has
    // none.
    BuildDuelStatusBar(places.statusBar,
                       {places.counters, places.goldPlus, places.bucksPlus,
                        places.scene.FindDescendant("SettingsButton")},
                       data);
    BuildDuelChat(places.popUps, places.duelTop, places.duelBottom, data, duels,
                  context.resourcesLoader);
    const RewardReel reel =
        BuildRewardReel(places.popUps, data, tokens, context.resourcesLoader, false);
    EndDuelScreen& end =
        BuildEndDuelScreen(places.screens, data, duels, context.resourcesLoader, tokens, attempt,
                           loadFishingScene, [&reel = reel.popUp] { reel.PopUp(); });
    // Closes the circle between the two: the end screen opens the reel's pop-up, and the reel's
    // machine reports back when its reward is done. It is joined last because the end screen needs
    // the reel in order to be built.
    reel.machine.spinRewardHasFinished.Add(end, &EndDuelScreen::SpinRewardClaimHasFinished);
}

}  // namespace brinvale
