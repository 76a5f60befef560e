#include "economy/flying/flying_view.h"
#include "engine/core/engine.h"
#include "engine/world/camera.h"
#include "engine/world/model/model.h"
#include "foundations/data/listen.h"
#include "foundations/kit/kit.h"
#include "model/game_data.h"
#include "scenes/scene_context.h"
#include "shop/status_bar/status_bar_view.h"
#include "startup/app_state.h"
#include "startup/scenes/scene_loader.h"

namespace brinvale {

void BuildTownScene(SceneObject& scene, const SceneContext& context) {
    FoundationData& foundation = context.data.foundation;

    auto& manager = scene.AddChild("BrinvaleManager").Add<BrinvaleManager>();
    Listen(foundation.onAppRegainedFocus, manager, &BrinvaleManager::AppHasRegainFocus);

    scene.GetEngine().resources.GetModel("scenes/town_ground").Instantiate(scene);
    SceneObject& eye = scene.AddChild("Main Camera");
    eye.SetLocalPosition({0, 42, -42});
    eye.SetLocalEulerAngles({45, 0, 0});
    eye.Add<Camera>({.isMain = true, .fieldOfView = 40});

    const auto canvas = [&](const char* name, int order) -> SceneObject& {
        return ui::NewCanvas(scene, name, foundation, order);
    };
    auto& flying = BuildFlyingCurrency(canvas("EffectsCanvas", theme::order::Effects));
    // The shop lies in the fishing scene.
    BuildStatusBar(canvas("StatusBarCanvas", theme::order::StatusBar), context.data, flying,
                   WoodCounter::Always)
        .AllowShopping(false);

    const auto back =
        ui::MenuButton(canvas("MainCanvas", theme::order::Main), "FishingButton", "icons/fishing",
                       DictionaryKeys::brinvale_fishing_mode,
                       Placement::At(anchors::bottomLeft, {240, 220}, Vector2(theme::margin)));
    back.onClick.Add(back.object.Add<AreaSwitch>(), &AreaSwitch::SwitchArea);
}

}  // namespace brinvale
