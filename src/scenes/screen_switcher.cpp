#include "scenes/screen_switcher.h"

#include "engine/core/scene_object.h"
#include "foundations/data/listen.h"
#include "model/game_data.h"
#include "services/crash_reporter.h"

namespace brinvale {

ScreensManager& BuildScreenSwitcher(SceneObject& scene, GameData& data) {
    auto& switcher = scene.AddChild("Screens").Add<ScreensManager>({
        .someScreenIsOpened = data.foundation.someScreenIsOpened,
        .selectBaitTab = [&data] { data.shop.shopTypeToBeShown.SetValue(ShopPurchaseType::bait); },
        .breadcrumb = CrashReporter::Log,
    });
    Listen(data.foundation.checkIfSomeUIScreenIsOpened, switcher,
           &ScreensManager::CheckIfSomeScreenIsOpened);
    Listen(data.shop.showShopEvent, switcher, &ScreensManager::OpenShop);
    Listen(data.shop.openGoldStore, switcher, &ScreensManager::OpenGoldStore);
    return switcher;
}

}  // namespace brinvale
