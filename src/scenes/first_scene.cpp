#include "foundations/sound/sound_player.h"
#include "scenes/scene_context.h"

namespace brinvale {

void BuildFirstScene(SceneObject& scene, const SceneContext&) {
    BuildSoundPlayer(scene);
}

}  // namespace brinvale
