#include "engine/core/engine.h"
#include "engine/world/camera.h"
#include "engine/world/model/model.h"
#include "foundations/data/listen.h"
#include "foundations/kit/kit.h"
#include "model/game_data.h"
#include "scenes/scene_context.h"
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

    SceneObject& canvas = ui::NewCanvas(scene, "MainCanvas", foundation, theme::order::Main);
    const auto back =
        ui::RoundButton(canvas, "FishingButton", theme::blue, "icons/fishing",
                        Placement::At(anchors::bottomLeft, {200, 200}, Vector2(theme::margin)));
    back.onClick.Add(back.object.Add<AreaSwitch>(), &AreaSwitch::SwitchArea);
}

}  // namespace brinvale
