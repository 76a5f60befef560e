/*
 * Builds the fishing scene in one pass: the shared session, the canvases, the world, the parts of
 * one attempt from aim to catch, then the menu with its screens and pop-ups. Nothing is returned;
 * afterwards the parts work together through the events of the game data and of the session. The
 * helpers at the top each wire one piece of this, such as a button together with the screen behind
 * it. The order of calls matters, because builders take references to what earlier ones made and
 * because listeners hear an event in the order in which they were added.
 */
#include "account/language/language_view.h"
#include "account/profile/choose_username_pop_up.h"
#include "account/profile/player_profile_tutorial.h"
#include "account/profile/profile_view.h"
#include "account/push/push_notifications_manager.h"
#include "account/review/ask_for_a_review_pop_up.h"
#include "account/review/review_view.h"
#include "account/settings/settings_screen.h"
#include "account/settings/settings_view.h"
#include "economy/currency/confirmation_text.h"
#include "economy/currency/currencies_exchanger.h"
#include "economy/economy.h"
#include "economy/flying/flying_view.h"
#include "economy/tutorials/minitutorials_manager.h"
#include "engine/core/engine.h"
#include "engine/world/collider.h"
#include "fishing/aim/aim_view.h"
#include "fishing/baits/baits_view.h"
#include "fishing/boosters/boosters_view.h"
#include "fishing/camera/camera_view.h"
#include "fishing/camera/warm_up_view.h"
#include "fishing/cast/cast_view.h"
#include "fishing/explainer/explainer_view.h"
#include "fishing/fight/fight_view.h"
#include "fishing/fight/tension_bar_minigame_test.h"
#include "fishing/fishing_session.h"
#include "fishing/flow/flow_view.h"
#include "fishing/flow/start_cast_button.h"
#include "fishing/hud/menu_view.h"
#include "fishing/result/result_view.h"
#include "fishing/tackle/tackle_view.h"
#include "foundations/data/listen.h"
#include "foundations/dialog/simple_dialog.h"
#include "foundations/kit/kit.h"
#include "meta/competition/competition_screen.h"
#include "meta/orders/order_board_pop_up.h"
#include "meta/records/fish_records_screen.h"
#include "model/game_data.h"
#include "scenes/fishing_duels.h"
#include "scenes/fishing_place.h"
#include "scenes/game.h"
#include "scenes/meta_screens.h"
#include "scenes/scene_context.h"
#include "scenes/screen_switcher.h"
#include "server/callers.h"
#include "server/operations/account.h"
#include "server/operations/fishing.h"
#include "server/operations/shop.h"
#include "server/operations/town.h"
#include "server/operations/worldmap.h"
#include "server/server_connection_manager.h"
#include "services/crash_reporter.h"
#include "shop/gold_store/gold_store_screen.h"
#include "shop/offers/offers_view.h"
#include "shop/screen/shop_screen.h"
#include "shop/status_bar/status_bar_view.h"
#include "startup/scenes/location_loader.h"
#include "startup/scenes/scene_loader.h"
#include "town/gear/equipment_upgrade_screen.h"
#include "town/gear/gear_view.h"
#include "town/timer/town_timer.h"
#include "worldmap/fish_list/pop_up_available_fish.h"
#include "worldmap/map/world_map_screen.h"
#include "worldmap/map/world_map_view.h"

namespace brinvale {
namespace {

/// Keeps the session for as long as the scene's components.
struct SessionOwner : Component {
    FishingSession session;
};

/// A reply to what was done in the town may land once the player has gone fishing, where no token
/// flies for it: its counters take the new totals at once.
void SettleLateTownReplies(SceneObject& owner, GameData& data) {
    TownData& town = data.town;
    // The list holds pointers because an initializer_list cannot hold references.
    for (GameEvent* reply : std::initializer_list<GameEvent*>{
             &town.onBuildingLootCollected, &town.onBuildingUpgradeConfirmed,
             &town.onBuildingUpgradedInstantaneously, &town.onFishTankSellDone}) {
        // Each reply settles all four currencies and not just those it changed, so one callback
        // serves every event in the list.
        Listen(*reply, owner, [&currencies = data.currencies] {
            for (const Currencies currency : {Currencies::FishBuck, Currencies::ResearchCrystal,
                                              Currencies::Star, Currencies::Wood})
                currencies.Settle(currency);
        });
    }
}

// Not part of the location, which arrives after the aim pointer has cast its first rays.
void BuildWaterCollider(SceneObject& scene) {
    // The box is 1 high with its centre half a unit down, so it reaches from -1 to 0 and its top
    // face lies at height 0.
    scene.AddChild("WaterCollider").Add<BoxCollider>(Vector3(1000, 1, 1000), Vector3(0, -0.5f, 0));
}

void ReportOutcome(SceneObject& scene, GameData& data, FishingOperations& server,
                   const FightView& fight) {
    // One reporter hears both ends of a fight. The landed fish is announced through the game data,
    // the escaped one by the fight's own event, so the fight must have been built before this
    // runs.
    auto& report = scene.AddChild("CatchReport").Add<FishCatchedServerManager>(data, server);
    Listen(data.fishing.onFishCatched, report, &FishCatchedServerManager::OnFishCatched);
    Listen(fight.onFishScaped, report, &FishCatchedServerManager::OnFishScaped);
}

void AddExploration(SceneObject& screens, const MainMenu& menu, ScreensManager& switcher,
                    WorldMapOperations& server, const SceneContext& context) {
    const auto fish = ui::MenuButton(menu.screens, "FishListButton", "icons/fish_list",
                                     DictionaryKeys::mainUI_AvailableFish_btn);
    // The screen is looked up when the button is clicked, so the button can be wired before the
    // next line adds that screen to the switcher.
    fish.onClick.Add(switcher, [&switcher] { switcher.Open(availableFishScreen); });
    switcher.Add(BuildFishList(screens, context.data, server, context.resourcesLoader));

    const auto map = ui::MenuButton(menu.corner, "WorldMapButton", "icons/world_map",
                                    DictionaryKeys::mainUI_worldMap_btn);
    map.onClick.Add(switcher, [&switcher] { switcher.Open(worldMapScreen); });
    // The map is also given its button's object and the offers column, so the button has to exist
    // by now.
    switcher.Add(BuildWorldMap({screens, map.object, menu.offers}, context.data, server,
                               context.resourcesLoader, *context.services.bundles));
}

// The town is a scene of its own; its button is marked once something there waits.
void AddTownButton(const MainMenu& menu, TownData& data, TownOperations& server, GameEvent& onFocus,
                   SceneLoader& loader) {
    const auto town = ui::MenuButton(menu.screens, "TownButton", "icons/town",
                                     DictionaryKeys::mainUI_Brinvale_btn);
    // The switch is a component on the button's own object and also the listener's owner, so it
    // needs no separate object in the scene.
    town.onClick.Add(town.object.Add<AreaSwitch>(loader), &AreaSwitch::SwitchArea);
    const ui::TagWidget mark = ui::Badge(town.object);
    mark.object.name = "TownMark";
    // The timer works on the mark, so the badge is made first and its object passed in.
    auto& timer = town.object.Add<TownTimer>({data.townTimer, mark.object, server});
    // Question and answer are wired apart: regaining focus makes the timer call the server, and
    // the response event then shows the icon or starts the timer. A call therefore changes nothing
    // on the button until its response is announced.
    Listen(data.onTownTimerResponseReceived, timer, &TownTimer::ShowIconOrStartTimer);
    Listen(onFocus, timer, &TownTimer::CallServer);
}

// The gear of the current location, upgraded with what the town earns.
void AddGearButton(const MainMenu& menu, SceneObject& popUps, GameData& data,
                   CurrenciesExchanger& exchanger, TownOperations& server) {
    const auto gear = ui::MenuButton(menu.screens, "GearButton", "icons/hook",
                                     DictionaryKeys::mainUI_Equipment_btn);
    // This screen sits on the pop-ups canvas and is not added to the switcher. The click goes
    // straight to it, so it has to be built before the button is wired.
    auto& screen = BuildGear(popUps, data, exchanger, server);
    gear.onClick.Add(screen, &PopUp_EquipmentUpgradeScreen::OpenEquipmentUpgradePopUp);
}

/// Ends the right rail.
void AddSettings(SceneObject& screens, const MainMenu& menu, ScreensManager& switcher,
                 ServerConnectionManager& gateway, const SceneContext& context) {
    // The push manager is looked up on the gateway's object and may be absent. Then neither the
    // settings screen nor its button is built, so there is no button that would ask the switcher
    // for a screen it does not hold.
    auto* push = gateway.Object().Find<PushNotificationsManager>();
    if (!push) return;
    switcher.Add(BuildSettingsScreen(screens, context.data, gateway.Operations<AccountOperations>(),
                                     *push, *context.services.sound,
                                     {.help = context.settings.helpLink}));
    const auto button = ui::MenuButton(menu.screens, "SettingsButton", "icons/settings",
                                       DictionaryKeys::settings_title);
    button.onClick.Add(switcher, [&switcher] { switcher.OpenFromButton(settingsScreen); });
}

/// Heads the left rail. The name prompt and the hint count landed fish once the catch screen has
/// gone, so that neither covers it.
void AddProfile(SceneObject& scene, SceneObject& popUps, const MainMenu& menu,
                const SceneContext& context, AccountOperations& server,
                MinitutorialsManager& tutorials) {
    GameData& data = context.data;
    // One order below the pop-ups, so that an open pop-up covers a hint and not the other way
    // round.
    SceneObject& hints =
        ui::NewCanvas(scene, "HintCanvas", data.foundation, theme::order::PopUps - 1);
    // The returned view gives access to the prompt and the tutorial, which are wired to the catch
    // screen's proceed button below.
    const ProfileView profile = BuildProfile({popUps, menu.offers, hints}, data, server, tutorials);
    BuildLanguagePopUp(popUps, data, server,
                       [&loader = *context.services.sceneLoader] { loader.NormalLoadScene(0); });
    // Three listeners count on this same event, and they hear it in the order of wiring: the name
    // prompt, the tutorial, then the review prompt. Moving one of these calls changes who acts
    // first after a catch.
    Listen(data.fishing.onProceedButtonPressed, profile.prompt,
           &ChooseUsernamePopUp::CountFishCaughtToPopUp);
    Listen(data.fishing.onProceedButtonPressed, profile.tutorial,
           &PlayerProfileTutorial::UpdateFishCaughtCounter);

    // A reference into the game data, so the function below compares the stars as they are when
    // the prompt asks and not as they were when the scene was built.
    const FishingData& caught = data.fishing;
    auto& review = BuildReviewPrompt(
        popUps, data, server, tutorials,
        [&caught] {
            // Both values are widened to a signed type before the subtraction, so a catch below
            // the record gives a negative number: 3 stars against a record of 5 give -2, with no
            // wrapping even if the stored type is unsigned.
            return static_cast<long long>(caught.fishCaughtStars.Value) -
                   static_cast<long long>(caught.fishCaughtStarsLastRecord.Value);
        },
        context.settings.sandbox ? SandboxStorePage(popUps)
                                 : LinkedStorePage(scene.GetEngine().device.shell));
    Listen(data.fishing.onProceedButtonPressed, review, &AskForAReviewPopUp::CheckIfHasToPopUp);
}

}  // namespace

// Results are handed from builder to builder: the camera goes to the aim, the start button to the
// boosters, the menu to everything with a button, the status bar and the gold store to the offers.
// A call can move up only as far as the last thing it takes.
void BuildFishingScene(SceneObject& scene, const SceneContext& context) {
    GameData& data = context.data;
    // The session lives inside a component and not in a local, because the parts built below go on
    // using it after this function has returned.
    auto& owner = scene.AddChild("Session").Add<SessionOwner>();
    FishingSession& session = owner.session;
    // Fills in the place's queries before the session or its place is handed to any builder, so
    // that none of them can ask for the location while the query is still unset.
    FollowTheDuel(session.place, owner.Object(), data);
    ServerConnectionManager& gateway = *context.services.gateway;
    auto& fishing = gateway.Operations<FishingOperations>();
    auto& shop = gateway.Operations<ShopOperations>();
    // The explicit return type is needed: without it the lambda would return a SceneObject by
    // value and not the canvas that belongs to the scene.
    const auto canvas = [&](const char* name, int order) -> SceneObject& {
        return ui::NewCanvas(scene, name, data.foundation, order);
    };
    SceneObject& main = canvas("MainCanvas", theme::order::Main);
    SceneObject& screens = canvas("ScreensCanvas", theme::order::Screens);
    SceneObject& statusBar = canvas("StatusBarCanvas", theme::order::StatusBar);
    SceneObject& popUps = canvas("PopUpsCanvas", theme::order::PopUps);
    SceneObject& effects = canvas("EffectsCanvas", theme::order::Effects);

    // This record is a local, as are `bar` and `menu` further down. Callbacks that run after the
    // build must not refer to the records themselves, only to the objects these lead to, or else
    // keep a copy.
    const Economy economy = BuildEconomy(effects, data, *context.services.exchanger);
    Flying3dManager& flying = economy.flying;
    // The effects canvas object owns these listeners, so they belong to this scene although the
    // events are in the shared game data.
    SettleLateTownReplies(effects, data);

    // The world.
    Camera& camera = BuildFishingCamera(scene, data, session);
    BuildFishingLights(scene, data, session.place);
    BuildWaterCollider(scene);
    scene.AddChild("LocationLoader")
        .Add<LocationLoader>(
            {data, context.bundles, *context.services.sceneLoader, gateway.Dialogs()});
    BuildTackle(scene, data, session, context.resourcesLoader);
    BuildWarmUp(scene);
    scene.AddChild("UserBuildings")
        .Add<UserBuildingsFishingMode>(gateway.Operations<TownOperations>());

    // One attempt. Listeners hear in the order wired here: the aim pointer fixes the point under
    // it at the Cast before the gauge judges the cast and moves the point by its deviation.
    BuildAim(canvas("AimCanvas", theme::order::World), camera, data, session);
    // The cast is told to the server through the function given here, so the cast parts need no
    // server operations of their own. It captures `fishing` by reference, which is sound after
    // this function returns because the operations come from the gateway and not from a local.
    BuildCast(main, data, session,
              [&fishing](int bigFishBonus, std::string_view boosters, std::string_view duelId) {
                  fishing.FishCast(bigFishBonus, boosters, duelId);
              });
    // The button is kept by reference because the boosters are given a way to press it further
    // down.
    StartCastButton& start = BuildFishingFlow(main, data, session, {.duelsAvailable = true});
    // The fight is built while the arguments are evaluated, so its escape event exists by the time
    // the reporter starts listening to it.
    ReportOutcome(scene, data, fishing, BuildFight(main, data, session));
    BuildExplainer(popUps, session);
    AddTensionBarMinigameTest(popUps);

    // The catch screen has to come first: the notices become a component on its object and show
    // the widgets that it supplies.
    AddDuelCatchNotices(BuildCatchResult(main, flying, data, session), session.place, data);

    // The interface around it.
    const StatusBar bar = BuildStatusBar(statusBar, data, flying, WoodCounter::WhenEarned);
    // `bar` is copied into both callbacks, since the local is gone by the time the events are
    // raised. The two belong together: shopping closes at the press of the cast button and opens
    // again when the main buttons return, so dropping the second would leave it closed.
    Listen(session.startCastButtonPressed, statusBar, [bar] { bar.AllowShopping(false); });
    Listen(session.showMainUIButtonsNowEvent, statusBar, [bar] { bar.AllowShopping(true); });
    const MainMenu menu = BuildMainMenu(main, data, session);
    BuildBaits(menu.bait, popUps, data, fishing, session, context.resourcesLoader);
    // Created ahead of the boosters and the profile because both take the same manager.
    auto& tutorials =
        scene.AddChild("Tutorials").Add<MinitutorialsManager>(data.foundation.fishingGameStatus);
    // The last argument lets the boosters start a cast through the start button's own
    // PushedButton, so both ways into an attempt run the same code.
    BuildBoosters(scene, menu.boosters, data, gateway.Operations<AccountOperations>(), session,
                  tutorials, [&start] { start.PushedButton(); });

    AddProfile(scene, popUps, menu, context, gateway.Operations<AccountOperations>(), tutorials);

    // The scene's one switcher. Screens are added to it below, and buttons ask for them by
    // identifier, so a button and its screen never refer to each other directly.
    ScreensManager& switcher = BuildScreenSwitcher(scene, data);
    switcher.Add(BuildShopScreen(screens, data, economy, shop, context.resourcesLoader,
                                 *context.services.adverts, WoodUnlocked(data)));
    BuildShopButton(menu.screens, data).Add(switcher, [&switcher] {
        switcher.OpenFromButton(shopScreen);
    });
    AddExploration(screens, menu, switcher, gateway.Operations<WorldMapOperations>(), context);
    AddTownButton(menu, data.town, gateway.Operations<TownOperations>(),
                  data.foundation.onAppRegainedFocus, *context.services.sceneLoader);
    AddGearButton(menu, popUps, data, economy.exchanger, gateway.Operations<TownOperations>());
    AddSettings(screens, menu, switcher, gateway, context);

    // Orders, the golden machine, competitions and records.
    switcher.Add(BuildOrderBoardScreen(screens, context, gateway, true));
    AddOrdersButton(menu.screens, switcher, context, true);
    // Stands ahead of the competition because both put a button on the offers column, where the
    // machine's is at the top and the competition's second.
    AddGoldenMachine(popUps, menu.offers, context, economy, gateway);
    switcher.Add(BuildFishRecordsScreen(screens, context, gateway));
    switcher.Add(BuildRankingsScreen(screens, context, gateway));
    switcher.Add(BuildDailyCompetitionScreen(screens, context, gateway));
    AddCompetition(popUps, menu.offers, switcher, context, economy, gateway);
    AddRankingButton(menu.screens, switcher);
    AddFishInformation(popUps, switcher, context, gateway, true);
    // The reference that comes back is passed on to the offers in the next call, so the store has
    // to be built and added before them.
    auto& goldStore = switcher.Add(BuildGoldStore(screens, data, economy, *context.services.store));
    BuildOffers({menu.offers, screens, bar, goldStore}, data, economy, shop,
                context.resourcesLoader, *context.services.store);
    // The places are given by position. Nine references to SceneObject come first and two events
    // after them, so two swapped arguments of the same type would still compile; keep to the order
    // of the fields in DuelPlaces. The record itself is a temporary and ends with this call.
    AddDuels({scene, screens, popUps, menu.duelTop, menu.duelBottom, statusBar, bar.counters,
              bar.goldPlus, bar.bucksPlus, session.startCastButtonPressed, session.onAttemptEnded},
             switcher, economy, gateway, context);

    // The dialog gets its own canvas and order, apart from the pop-ups. The lines it passes to the
    // callback go to the crash reporter's log.
    BuildSimpleDialog(canvas("DialogCanvas", theme::order::Dialog),
                      [](const std::string& line) { CrashReporter::Log(line); });
}

}  // namespace brinvale
