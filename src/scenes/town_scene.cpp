/*
 * Builds the town's canvases, views, screens and pop-ups, and connects them to the game's data,
 * the server operations and one another. The code runs from top to bottom, and later steps use
 * what earlier ones return: the economy goes to the status bar, the town and the shops, and the
 * town's events are bound to the switcher once it exists. The lambdas registered here run long
 * after the function has returned, so they may refer only to objects that outlive it, not to its
 * locals.
 */
#include "account/profile/profile_view.h"
#include "foundations/data/listen.h"
#include "foundations/dialog/simple_dialog.h"
#include "foundations/kit/kit.h"
#include "meta/orders/order_board_pop_up.h"
#include "model/game_data.h"
#include "scenes/meta_screens.h"
#include "scenes/scene_context.h"
#include "scenes/screen_switcher.h"
#include "server/operations/account.h"
#include "server/operations/meta.h"
#include "server/operations/shop.h"
#include "server/operations/town.h"
#include "server/operations/worldmap.h"
#include "server/server_connection_manager.h"
#include "services/crash_reporter.h"
#include "shop/gold_store/gold_store_screen.h"
#include "shop/screen/shop_screen.h"
#include "shop/status_bar/status_bar_view.h"
#include "startup/app_state.h"
#include "startup/content/resources_loader.h"
#include "startup/scenes/scene_loader.h"
#include "town/town_view.h"
#include "worldmap/live_fish/fish_ui_instancer.h"

namespace brinvale {

void BuildTownScene(SceneObject& scene, const SceneContext& context) {
    GameData& data = context.data;
    FoundationData& foundation = data.foundation;

    // The handles in the services are dereferenced here, so the scene loader, gateway, exchanger,
    // adverts and store must be in place before this scene is built.
    ServerConnectionManager& gateway = *context.services.gateway;
    auto& meta = gateway.Operations<MetaOperations>();
    auto& worldmap = gateway.Operations<WorldMapOperations>();
    auto& manager =
        scene.AddChild("BrinvaleManager")
            .Add<BrinvaleManager>({gateway.Operations<TownOperations>(), worldmap, meta});
    Listen(foundation.onAppRegainedFocus, manager, &BrinvaleManager::AppHasRegainFocus);

    // Captures by reference and is called only inside this function, so it must not be stored or
    // handed to a component.
    const auto canvas = [&](const char* name, int order) -> SceneObject& {
        return ui::NewCanvas(scene, name, foundation, order);
    };
    SceneObject& main = canvas("MainCanvas", theme::order::Main);
    SceneObject& screens = canvas("ScreensCanvas", theme::order::Screens);
    SceneObject& statusBar = canvas("StatusBarCanvas", theme::order::StatusBar);
    // The effects canvas is created inline because only the economy needs it, and the call stands
    // before the status bar and the town because both take its result.
    const Economy economy = BuildEconomy(canvas("EffectsCanvas", theme::order::Effects), data,
                                         *context.services.exchanger);
    BuildStatusBar(statusBar, data, economy.flying, WoodCounter::Always);
    ResourcesLoader& loader = context.resourcesLoader;
    // The tank's fish swim in its list as the world map shows them.
    const auto tankFish = [&data, &loader, &worldmap](SceneObject& place) {
        // The two callbacks below hold a reference to this component, so they are usable only
        // while it lives on the place that was passed in.
        auto& fish = place.Add<FishUIInstancer>({data, loader, worldmap});
        return TankFishSlot{[&fish](const std::string& name, const std::string& location) {
                                fish.InstantiateFish(name, location, false);
                            },
                            [&fish](bool shown) { fish.ToggleFish(shown); }};
    };
    // The collect callback captures a name that is itself a reference, so it reaches the gateway's
    // operations and not a local of this function.
    const TownView town = BuildTown(
        scene, {main, statusBar, screens}, data, economy, gateway.Operations<TownOperations>(),
        {.orderCollect = [&meta] { meta.OrderCollect(); }, .tankFish = tankFish});

    const auto back = ui::MenuButton(
        main, "FishingButton", "icons/fishing", DictionaryKeys::brinvale_fishing_mode,
        Placement::At(anchors::bottomLeft, {240, 220}, Vector2(theme::margin)));
    // The component that changes the area sits on the button's own object, and the click is bound
    // to it.
    back.onClick.Add(back.object.Add<AreaSwitch>(*context.services.sceneLoader),
                     &AreaSwitch::SwitchArea);
    // The capture names the button's object, not the local that holds it, which is gone by the
    // time the event is raised. The listener is the main canvas, which these two handlers leave
    // active while they hide and show the button.
    Listen(town.onHideMainUiButtons, main, [&button = back.object] { button.SetActive(false); });
    Listen(town.onShowMainUiButtons, main, [&button = back.object] { button.SetActive(true); });

    // What is spent in the town may be bought here: too little gold opens the store.
    ScreensManager& switcher = BuildScreenSwitcher(scene, data);
    // The wood check is passed as a function, not as a result, so it reads the fog layer again at
    // each call and notices a sawmill opened after the scene was built.
    switcher.Add(BuildShopScreen(screens, data, economy, gateway.Operations<ShopOperations>(),
                                 context.resourcesLoader, *context.services.adverts,
                                 WoodUnlocked(data)));
    switcher.Add(BuildGoldStore(screens, data, economy, *context.services.store));
    SceneObject& popUps = canvas("PopUpsCanvas", theme::order::PopUps);
    AddMetaToTown(screens, popUps, switcher, context, gateway);
    AddFishLab(popUps, town.onOpenFishLab, context, economy, gateway);
    BuildProfilePopUps(popUps, data, gateway.Operations<AccountOperations>());
    // The board, and Herb while no reward waits with him, open the restaurant's orders.
    Listen(town.onOpenOrderBeard, switcher.Object(),
           [&switcher] { switcher.Open(orderBoardScreen); });
    // The flag is read at the time of the click, not when the listener is bound. While a reward
    // can be collected, this handler leaves the board closed.
    Listen(town.onHerbWasClicked, switcher.Object(), [&switcher, &data] {
        if (!data.meta.orderBoard.can_collect) switcher.Open(orderBoardScreen);
    });
    BuildSimpleDialog(canvas("DialogCanvas", theme::order::Dialog),
                      [](const std::string& line) { CrashReporter::Log(line); });
}

}  // namespace brinvale
