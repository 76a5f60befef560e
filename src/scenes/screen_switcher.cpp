#include "scenes/screen_switcher.h"

#include "economy/currency/confirmation_text.h"
#include "economy/currency/currencies_exchanger.h"
#include "economy/flying/flying_view.h"
#include "engine/core/scene_object.h"
#include "foundations/data/listen.h"
#include "model/game_data.h"
#include "services/crash_reporter.h"
#include "shop/gold_store/gold_store_screen.h"
#include "shop/screen/shop_screen.h"
#include "town/buildings/building.h"

namespace brinvale {

ScreensManager& BuildScreenSwitcher(SceneObject& scene, GameData& data) {
    auto& switcher = scene.AddChild("Screens").Add<ScreensManager>({
        .someScreenIsOpened = data.foundation.someScreenIsOpened,
        .beforeOpeningFromButton =
            [&data](ScreenKey screen) {
                if (screen == shopScreen)
                    data.shop.shopTypeToBeShown.SetValue(ShopPurchaseType::bait);
            },
        .breadcrumb = CrashReporter::Log,
    });
    Listen(data.foundation.checkIfSomeUIScreenIsOpened, switcher,
           &ScreensManager::CheckIfSomeScreenIsOpened);
    Listen(data.shop.showShopEvent, switcher, &ScreensManager::Open, shopScreen);
    Listen(data.shop.openGoldStore, switcher, &ScreensManager::Open, goldStoreScreen);
    return switcher;
}

std::function<bool()> WoodUnlocked(const GameData& data) {
    return
        [&fog = data.town.fogInfo] { return fog.fog_layer >= FogLayerOf(BuildingsEnum::sawmill); };
}

namespace {

/// What the scene was still to show, such as stars that wait for a building's dust to settle,
/// never lands once it ends, and may have been missed while the game was away: then the counters
/// take the totals that the server gave.
struct CountersSettle : Component {
    explicit CountersSettle(CurrenciesData& currencies) : currencies(currencies) {}

    void OnDisable() override { SettleAll(); }
    void SettleAll() {
        for (const Currencies currency : allCurrencies) currencies.Settle(currency);
    }

    CurrenciesData& currencies;
};

}  // namespace

Economy BuildEconomy(SceneObject& effects, GameData& data, CurrenciesExchanger& exchanger) {
    auto& settle = effects.Add<CountersSettle>(data.currencies);
    Listen(data.foundation.onAppRegainedFocus, settle, &CountersSettle::SettleAll);
    Flying3dManager& flying = BuildFlyingCurrency(effects);
    GeneralConfirmationText& notices = BuildGeneralConfirmationText(effects);
    return {data.currencies, flying, exchanger, notices};
}

}  // namespace brinvale
