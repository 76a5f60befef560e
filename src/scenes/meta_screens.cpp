/*
 * Assembles the orders, records, rankings, competition, golden machine and fish lab for the scenes
 * that share them. The Build functions return a screen, which the caller must add to the switcher;
 * the Add functions place buttons or pop-ups and wire their events. What a feature needs from
 * elsewhere reaches it as a callback holding references to the game data, the switcher or the
 * server operations, so these have to outlive what is built. The `fishing` flag carries the
 * differences between the fishing scene and the town.
 */
#include "scenes/meta_screens.h"

#include "economy/economy.h"
#include "foundations/data/listen.h"
#include "foundations/kit/kit.h"
#include "foundations/screens/screens_manager.h"
#include "meta/competition/competition_result_pop_up.h"
#include "meta/competition/competition_screen.h"
#include "meta/competition/competition_view.h"
#include "meta/golden_machine/golden_machine_pop_up.h"
#include "meta/golden_machine/golden_machine_view.h"
#include "meta/orders/order_board_pop_up.h"
#include "meta/orders/order_board_view.h"
#include "meta/orders/orders_button.h"
#include "meta/records/fish_records_screen.h"
#include "meta/records/records_view.h"
#include "model/game_data.h"
#include "scenes/account_hooks.h"
#include "scenes/scene_context.h"
#include "server/operations/account.h"
#include "server/operations/meta.h"
#include "server/operations/worldmap.h"
#include "server/server_connection_manager.h"
#include "startup/content/resources_loader.h"
#include "startup/scenes/scene_loader.h"
#include "worldmap/lab/fish_lab_screen.h"
#include "worldmap/lab/fish_lab_view.h"
#include "worldmap/live_fish/fish_ui_instancer.h"

namespace brinvale {
namespace {

/// In the fishing scene, the way to the town; the town has none.
std::function<void()> LoadTown(const SceneContext& context, bool fishing) {
    // The result is then an empty function, which throws when called, so whoever receives it has
    // to test it first.
    if (!fishing) return nullptr;
    return [&loader = *context.services.sceneLoader] { loader.LoadScene(townSceneName); };
}

// The maker keeps the context itself by reference and uses it after the build. Callers must pass
// one that outlives the scene, as the game's own does; a temporary would leave the maker with a
// dangling reference.
LiveFishMaker LiveFish(const SceneContext& context, WorldMapOperations& server) {
    // Each call adds a new component to the given object, and the two functions of the returned
    // slot share it. Slots made on different objects therefore show and hide their fish
    // independently.
    return [&context, &server](SceneObject& place) {
        auto& fish = place.Add<FishUIInstancer>({context.data, context.resourcesLoader, server});
        return LiveFishSlot{
            .show =
                [&fish](const std::string& name, const std::string& location, bool dark) {
                    // Returning here keeps the normal fish from being made as well: one call asks
                    // for either the dark fish or the normal one.
                    if (dark) return fish.InstantiateDarkFish(name, location, true);
                    fish.InstantiateFish(name, location, false);
                },
            .toggle = [&fish](bool shown) { fish.ToggleFish(shown); },
        };
    };
}

}  // namespace

IScreenable& BuildOrderBoardScreen(SceneObject& screens, const SceneContext& context,
                                   ServerConnectionManager& gateway, bool fishing) {
    GameData& data = context.data;
    auto& account = gateway.Operations<AccountOperations>();
    // The board reaches the rest of the game through these functions alone. The gold store is
    // asked for by raising an event and not by opening a screen, so the board needs no switcher.
    return BuildOrderBoard(
        screens, data, gateway.Operations<MetaOperations>(),
        {
            .liveFish = LiveFish(context, gateway.Operations<WorldMapOperations>()),
            .requestProfile = [&account] { account.ProfileGet(); },
            .openGoldStore = [&data] { data.shop.openGoldStore.Raise(); },
            .loadTown = LoadTown(context, fishing),
        });
}

IScreenable& BuildFishRecordsScreen(SceneObject& screens, const SceneContext& context,
                                    ServerConnectionManager& gateway) {
    return BuildFishRecords(screens, context.data, gateway.Operations<MetaOperations>());
}

IScreenable& BuildRankingsScreen(SceneObject& screens, const SceneContext& context,
                                 ServerConnectionManager& gateway) {
    return BuildRankings(screens, context.data, gateway.Operations<MetaOperations>());
}

IScreenable& BuildDailyCompetitionScreen(SceneObject& screens, const SceneContext& context,
                                         ServerConnectionManager& gateway) {
    // Unlike the two builders above, this one also takes a maker of live fish, which is why it
    // needs the world map operations too.
    return BuildCompetitionScreen(screens, context.data, gateway.Operations<MetaOperations>(),
                                  LiveFish(context, gateway.Operations<WorldMapOperations>()));
}

void AddFishInformation(SceneObject& popUps, ScreensManager& switcher, const SceneContext& context,
                        ServerConnectionManager& gateway, bool fishing) {
    GameData& data = context.data;
    auto& worldmap = gateway.Operations<WorldMapOperations>();
    ResourcesLoader& loader = context.resourcesLoader;
    // The pop-up is not a switcher screen, but it is given ways to close whichever screen is open
    // and to open the records. The records screen must therefore be in the same switcher by the
    // time the player asks for it.
    BuildFishInfo(popUps, data, gateway.Operations<MetaOperations>(), *context.services.bundles,
                  {
                      .liveFish = LiveFish(context, worldmap),
                      .sprite =
                          [&loader](const std::string& name) {
                              // The start of the name picks the source, and case counts:
                              // "LocationPreviewBelize" goes to GetLocationPreview, while
                              // "icons/trophy" goes to GetSprite.
                              return name.starts_with("LocationPreview")
                                         ? loader.GetLocationPreview(name)
                                         : loader.GetSprite(name);
                          },
                      .locationSelect =
                          [&worldmap, &data](const std::string& location) {
                              // The request is made before the event is raised, so listeners hear
                              // of a switch that has already been asked for. The event marks the
                              // start of the switch and not the server's consent.
                              worldmap.LocationSelect(location);
                              data.worldmap.onStartedSwitchingLocation.Raise();
                          },
                      .closeAnyScreenOpen = [&switcher] { switcher.CloseAnyScreenOpen(); },
                      .openFishRecords = [&switcher] { switcher.Open(fishRankingsScreen); },
                      .inTown = !fishing,
                  });
}

void AddRankingButton(SceneObject& column, ScreensManager& switcher) {
    ui::MenuButton(column, "RankingButton", "icons/trophy", DictionaryKeys::mainUI_Ranking_btn)
        .onClick.Add(switcher, [&switcher] { switcher.OpenFromButton(rankingsScreen); });
}

void AddOrdersButton(SceneObject& column, ScreensManager& switcher, const SceneContext& context,
                     bool fishing) {
    GameData& data = context.data;
    auto& button = BuildOrdersButton(
        column, data, [&switcher] { switcher.OpenFromButton(orderBoardScreen); },
        LoadTown(context, fishing));
    // The button is kept up to date from two sides: the reply about the player's buildings can
    // enable it, and leaving the catch screen makes it check the progress of the orders.
    Listen(data.town.onUserBuildingsResponseReceived, button,
           &OrderBoard_MainUIBtn::EnableButtonAfterUserBuildingsResponse);
    Listen(data.fishing.onProceedButtonPressed, button,
           &OrderBoard_MainUIBtn::CheckIfProgressAfterCatch);
}

void AddCompetition(SceneObject& popUps, SceneObject& column, ScreensManager& switcher,
                    const SceneContext& context, const Economy& economy,
                    ServerConnectionManager& gateway) {
    GameData& data = context.data;
    auto& server = gateway.Operations<MetaOperations>();
    const auto openScreen = [&switcher] { switcher.OpenFromButton(dailyCompetitionScreen); };
    // Built before the button because the button's callback refers to it. The result opens the
    // competition with Open, while the button goes through OpenFromButton.
    auto& result = BuildCompetitionResult(popUps, data, server, economy,
                                          [&switcher] { switcher.Open(dailyCompetitionScreen); });
    BuildCompetitionButton(column, data, server,
                           {.openCompetitionResult = [&result] { result.PopUp(); },
                            .openCompetitionScreen = openScreen,
                            .fetchUserData = [&gateway] { gateway.FetchUserData(); }});
}

void AddGoldenMachine(SceneObject& popUps, SceneObject& column, const SceneContext& context,
                      const Economy& economy, ServerConnectionManager& gateway) {
    // The pop-up's object is taken from the builder's result because the push reminder below is
    // attached to it.
    SceneObject& machine =
        BuildGoldenMachine(popUps, column, context.data, economy,
                           gateway.Operations<MetaOperations>(), *context.services.adverts)
            .Object();
    AddPushReminder(machine, SettingsEnum::PushGoldMachine, context.data, gateway);
}

void OpenOrderBoard(SceneObject& scene) {
    // The switcher is searched for at each call, so the caller needs only the scene. In a scene
    // without one, nothing happens.
    if (auto* switcher = scene.FindInChildren<ScreensManager>()) switcher->Open(orderBoardScreen);
}

void AddFishLab(SceneObject& popUps, GameEvent& onOpen, const SceneContext& context,
                const Economy& economy, ServerConnectionManager& gateway) {
    FishLabScreen& lab =
        BuildFishLab(popUps, context.data, gateway.Operations<WorldMapOperations>(),
                     economy.exchanger, context.resourcesLoader);
    // The lab opens by this event alone here and is not added to a switcher, so the caller's event
    // has to last as long as the scene uses it.
    Listen(onOpen, lab, &FishLabScreen::OpenPopUp);
}

void AddMetaToTown(SceneObject& screens, SceneObject& popUps, ScreensManager& switcher,
                   const SceneContext& context, ServerConnectionManager& gateway) {
    // The `false` marks the town: the order board gets an empty `loadTown`, and the fish
    // information further down gets `inTown` as true.
    switcher.Add(BuildOrderBoardScreen(screens, context, gateway, false));
    switcher.Add(BuildFishRecordsScreen(screens, context, gateway));
    switcher.Add(BuildRankingsScreen(screens, context, gateway));
    AddFishInformation(popUps, switcher, context, gateway, false);
}

}  // namespace brinvale
