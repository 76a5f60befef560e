#include "engine/core/engine.h"
#include "engine/world/model/model.h"
#include "scenes/scene_context.h"

namespace brinvale {

void BuildTownScene(SceneObject& scene, const SceneContext&) {
    scene.GetEngine().resources.GetModel("scenes/town_ground").Instantiate(scene);
}

}  // namespace brinvale
