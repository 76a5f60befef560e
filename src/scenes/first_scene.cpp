/*
 * Builds the managers that the rest of the game runs on and wires them together through events in
 * GameData. BuildFirstScene makes the scene loader first, then the server gateway, then what hangs
 * on the gateway's object: downloads, store and push. The loading screen, covers and connection
 * pop-ups come last, since they take references to these. What later scenes need is left in
 * `context.services`, which also tells the next run what exists already.
 */
#include "account/push/push_notifications_manager.h"
#include "account/security/secure_account_view.h"
#include "economy/currency/currencies_exchanger.h"
#include "engine/core/engine.h"
#include "foundations/data/listen.h"
#include "foundations/kit/kit.h"
#include "foundations/language/localization_manager.h"
#include "foundations/layout/screen_variables.h"
#include "foundations/screens/screen_transitions.h"
#include "foundations/sound/sound_manager.h"
#include "foundations/sound/sound_player.h"
#include "foundations/ticker/ticker_manager.h"
#include "model/game_data.h"
#include "scenes/game.h"
#include "server/operations/account.h"
#include "server/operations/shop.h"
#include "server/sandbox_store.h"
#include "server/server_connection_manager.h"
#include "services/adverts/rewarded_ads_manager.h"
#include "services/adverts/sandbox_adverts.h"
#include "services/analytics_manager.h"
#include "services/push/sandbox_push.h"
#include "services/store/store_manager.h"
#include "startup/app_state.h"
#include "startup/connection/account_invalidated_pop_up.h"
#include "startup/connection/pop_up_trying_to_reconnect.h"
#include "startup/content/bundle_downloader.h"
#include "startup/content/file_downloader.h"
#include "startup/content/fish_bundles_downloader_manager.h"
#include "startup/loading/loading_system.h"
#include "startup/loading/location_downloader_overlay.h"
#include "startup/log_recorder.h"
#include "startup/scenes/scene_loader.h"

// The scene loader, the ticker, the sound and the adverts are made once. Every other manager is
// made anew by a restart, which so forgets whatever switch, download or pop-up was under way.
namespace brinvale {
namespace {

SceneLoader& BuildSceneLoader(SceneObject& scene, const SceneContext& context) {
    // A restart runs this again. Returning the kept loader also keeps its events from being
    // connected a second time.
    if (context.services.sceneLoader) return *context.services.sceneLoader;
    GameData& data = context.data;
    auto& loader = scene.AddChild("SceneLoader")
                       .Add<SceneLoader>({
                           .activeScene = data.startup.activeScene,
                           .initialPlayerScene = data.connection.playerInitialScene,
                           .shouldOpenWorldAtStart = data.startup.shouldOpenWorldAtStart,
                       });
    Listen(data.worldmap.onStartedSwitchingLocation, loader,
           &SceneLoader::StartedSwitchingToLocation);
    Listen(data.worldmap.locationSelectResponseReceivedEvent, loader,
           &SceneLoader::ReadyToSwitchLocation);
    // `context` is const, but its services can be written through it; the test at the top finds
    // the loader here on the next run.
    context.services.sceneLoader = loader;
    return loader;
}

void BuildTicker(SceneObject& scene, const SceneContext& context) {
    // As with the loader, this guards both the object and its two focus listeners.
    if (context.services.ticker) return;
    FoundationData& data = context.data.foundation;
    auto& ticker = scene.AddChild("TickerManager").Add<TickerManager>({data.secondsPaused});
    context.services.ticker = ticker;
    Listen(data.onAppLoosedFocus, ticker, &TickerManager::OnAppLoosedFocus);
    Listen(data.onAppRegainedFocus, ticker, &TickerManager::OnAppRegainedFocus);
}

void BuildSound(SceneObject& scene, SceneObject& managers, const SceneContext& context) {
    // The player hangs on the scene and is made once, while the listeners below are connected on
    // every run, with the new `managers` as their owner. Moving them inside this test would leave
    // a restarted game without them.
    if (!context.services.sound) context.services.sound = BuildSoundPlayer(scene);
    SoundManager& sound = *context.services.sound;
    GameData& data = context.data;
    // `sound` and `data` are references to objects made elsewhere, so these lambdas can run after
    // the function returns. A plain local value captured this way would dangle.
    Listen(data.foundation.onPopUpOpened, managers, [&] { sound.OnPopUpOpened(); });
    Listen(data.foundation.onPopUpClosed, managers, [&] { sound.OnPopUpClosed(); });
    // The player's settings are read when user data arrives, so each response applies the current
    // music and effects switches.
    Listen(data.connection.userDataResponseEvent, managers, [&] {
        sound.ToggleMusicVolume(data.account.playerSettings.SoundMusic);
        sound.ToggleSfxVolume(data.account.playerSettings.SoundFX);
    });
}

void BuildAnalytics(SceneObject& managers, GameData& data) {
    AnalyticsManager::InitializeSocialEvents();
    Listen(data.fishing.onFishCatched, managers,
           [&preferences = managers.GetEngine().device.preferences] {
               AnalyticsManager::FishCaughtCounter(preferences);
           });
}

void BuildAdverts(SceneObject& scene, const SceneContext& context) {
    // The test also covers the sandbox network, which is built on the same object as the manager
    // and so is made once with it.
    if (context.services.adverts) return;
    SceneObject& adverts = scene.AddChild("RewardedAdsManager");
    context.services.adverts = adverts.Add<RewardedAdsManager>({
        .events = context.data.account.adverts,
        .network = context.settings.sandbox ? SandboxAdverts(adverts, context.data.foundation)
                                            : AdvertNetwork(),
    });
}

ServerConnectionManager& BuildGateway(SceneObject& scene, const SceneContext& context,
                                      SceneLoader& loader, LogRecorder& recorder) {
    // The gateway reaches the scene loader and the log recorder through callbacks alone. They hold
    // references, so both objects must live as long as the gateway may call them.
    auto& gateway = scene.AddChild("ServerConnectionManager")
                        .Add<ServerConnectionManager>({
                            .data = context.data,
                            .addresses = context.settings.servers,
                            .protocol = context.settings.protocol,
                            .httpMethod = context.settings.httpMethod,
                            .restart = [&loader] { loader.NormalLoadScene(0); },
                            .recentLog = [&recorder] { return recorder.LogString(); },
                            .onLogReported = [&recorder] { recorder.ClearAndClose(); },
                        });
    // Set on every run, unlike the kept services, so that later scenes do not use the gateway from
    // before a restart.
    context.services.gateway = gateway;
    return gateway;
}

void BuildFileDownloads(ServerConnectionManager& gateway, GameData& data) {
    auto& files = gateway.Object().Add<FileDownloader>({gateway, data.shop});
    // The pack's id is read when the event fires, so `scheduledPack` must be filled in before the
    // event is raised.
    Listen(data.shop.packsStatus.onScheduledPackIconNeeded, gateway.Object(),
           [&] { files.DownloadIcon(data.shop.packsStatus.scheduledPack.status.pack_id); });

    // The manager does not know the downloader: it gets one bound method of `files`, which sits on
    // the same gateway object.
    auto& localization = gateway.Object().Add<LocalizationManager>({
        .settingsLanguage = data.account.playerSettings.Language,
        .defaultSystemLanguageDictionary = data.foundation.language,
        .download = std::bind_front(&FileDownloader::DownloadLanguageDefintion, &files),
    });
    // Loading starts with this event. Success is passed on as the start-up's own
    // onLocalizationFinished, while failure shows the dialog for a missing connection and raises
    // nothing here.
    Listen(data.startup.onStartLoadingLocalization, localization,
           &LocalizationManager::LoadLanguageFromSettings);
    localization.onLocalizationFinished.Add(gateway,
                                            [&] { data.startup.onLocalizationFinished.Raise(); });
    localization.onLocalizationFailed.Add(gateway,
                                          [&] { gateway.Dialogs().ShowNativeDialogNoInternet(); });
}

void BuildStore(ServerConnectionManager& gateway, const SceneContext& context) {
    // Stays null outside the sandbox, and StoreManager is given the null pointer.
    SandboxStore* sandbox = nullptr;
    if (context.settings.sandbox) {
        sandbox = &gateway.Object().Add<SandboxStore>({gateway});
        Listen(context.data.connection.userDataResponseEvent, *sandbox,
               &SandboxStore::PlayerDataArrived);
    }
    // Comes after the sandbox store, whose address it takes.
    context.services.store =
        gateway.Object().Add<StoreManager>({context.data.foundation.language, sandbox});
}

BundleDownloader& BuildBundleDownloads(ServerConnectionManager& gateway,
                                       const SceneContext& context) {
    GameData& data = context.data;
    auto& downloader = gateway.Object().Add<BundleDownloader>({gateway, data, context.bundles});
    // Published for later scenes and also returned, as the loading screen takes it directly.
    context.services.bundles = downloader;
    auto& fishes = gateway.Object().Add<FishBundlesDownloaderManager>({data, downloader});
    // Two events drive the fish bundles: the first asks for the downloads, the second reports that
    // the requested ones are done.
    Listen(data.startup.onMustDownloadFishesBundles, fishes,
           &FishBundlesDownloaderManager::DownloadBundles);
    Listen(data.startup.onFishesAssetDownloaded, fishes,
           &FishBundlesDownloaderManager::RequestedBundlesHaveFinishedDownloading);
    return downloader;
}

void BuildPush(ServerConnectionManager& gateway, const SceneContext& context) {
    SceneObject& holder = gateway.Object();
    // The casts give both arms of the choice one type; SandboxPush and NoPush have no common type
    // that the compiler would pick by itself.
    PushService& service = context.settings.sandbox
                               ? static_cast<PushService&>(holder.Add<SandboxPush>())
                               : static_cast<PushService&>(holder.Add<NoPush>());
    AccountData& account = context.data.account;
    auto& push = holder.Add<PushNotificationsManager>(
        {account.playerSettings, gateway.Operations<AccountOperations>(), service});
    // The permission prompt waits for user data, so it does not come up while the managers are
    // still being built.
    Listen(context.data.connection.userDataResponseEvent, push,
           &PushNotificationsManager::PromptPermissionsAtUserData);
}

void BuildFade(SceneObject& canvas, SceneLoader& loader) {
    ScreenTransitions& fade = ui::Cover(canvas);
    // The cover and the loader take turns: the start of a load fades out, the filled cover calls
    // FinishLoadingScene, and the loader's finished event fades in. Without the last connection
    // nothing here would tell the loader that the screen is covered.
    loader.onStartedLoadingScene.Add(fade, [&fade] { fade.FadeOut(); });
    loader.onFinishedLoadingScene.Add(fade, [&fade] { fade.FadeIn(); });
    fade.onTransitionFilled.Add(loader, &SceneLoader::FinishLoadingScene);
}

}  // namespace

void BuildFirstScene(SceneObject& scene, const SceneContext& context) {
    GameData& data = context.data;
    FoundationData& foundation = data.foundation;

    SceneObject& managers = scene.AddChild("Managers");
    managers.Add<KeptUntilRestart>();
    // Made ahead of the gateway, whose log callbacks refer to it.
    auto& recorder = managers.Add<LogRecorder>();
    managers.Add<FocusChecker>({foundation.onAppLoosedFocus, foundation.onAppRegainedFocus});
    managers.Add<AspectRatioScaleReference>(foundation.aspectScale);

    // The gateway's restart, the loading screen, the overlay, the fade and the invalidated-account
    // pop-up all take this loader, so it has to come before them.
    SceneLoader& loader = BuildSceneLoader(scene, context);
    BuildTicker(scene, context);
    BuildSound(scene, managers, context);
    BuildAnalytics(managers, data);
    BuildAdverts(scene, context);

    ServerConnectionManager& gateway = BuildGateway(scene, context, loader, recorder);
    // The exchanger's callbacks are bound to this object's address, so the gateway must be built
    // before the exchanger.
    auto& shop = gateway.Operations<ShopOperations>();
    // A restart's exchanger replaces the last, with whatever exchange that one was showing.
    if (context.services.exchanger) context.services.exchanger->Object().Destroy();
    // Buying goes through the shop operations, but opening the gold store only raises an event, so
    // the exchanger needs no reference to that screen.
    context.services.exchanger = BuildCurrenciesExchanger(
        scene, data.currencies, data.foundation,
        {.askPrice = std::bind_front(&ShopOperations::CurrenyExchange, &shop),
         .buy = std::bind_front(&ShopOperations::CurrencyExchange_Confirmation, &shop),
         .openGoldStore = [&opening = data.shop.openGoldStore] { opening.Raise(); }});
    BuildFileDownloads(gateway, data);
    BuildStore(gateway, context);
    BuildPush(gateway, context);
    // The bundle downloader is made inside this argument list, so it is in the services before
    // BuildLoadingScreen begins.
    BuildLoadingScreen(scene, {data, gateway, BuildBundleDownloads(gateway, context), loader});

    // These canvases hang on `managers` and not on the scene, and each has its own drawing order
    // from the theme.
    SceneObject& cover = ui::NewCanvas(managers, "CoverCanvas", foundation, theme::order::Cover);
    BuildLocationDownloaderOverlay(cover, data, loader);
    BuildFade(cover, loader);

    SceneObject& connection =
        ui::NewCanvas(managers, "ConnectionCanvas", foundation, theme::order::Connection);
    // The account pop-up opens over the invalidated one, and the reconnecting one over both.
    BuildAccountInvalidatedPopUp(connection, data, loader);
    BuildSecureAccountPopUp(connection, data, gateway.Operations<AccountOperations>());
    BuildReconnectPopUp(connection, data.connection, gateway);
}

}  // namespace brinvale
