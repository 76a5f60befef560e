#include "scenes/game.h"

#include "engine/core/engine.h"
#include "engine/world/camera.h"
#include "engine/world/model/model.h"
#include "foundations/data/scene_names.h"
#include "foundations/sound/sound_player.h"

namespace brinvale {
namespace {

void BuildFirstScene(SceneObject& scene) {
    BuildSoundPlayer(scene);
    scene.GetEngine().resources.GetModel("scenes/Belize").Instantiate(scene);
    SceneObject& eye = scene.AddChild("Camera");
    eye.SetLocalPosition({0, 5, 0});
    eye.SetLocalEulerAngles({11, 0, 0});
    eye.Add<Camera>({.isMain = true, .fieldOfView = 63});
}

}  // namespace

Game::Game(Engine& engine, GameSettings settings) : engine(engine), settings(std::move(settings)) {
    engine.scenes.Register(std::string(firstSceneName), BuildFirstScene);
    engine.scenes.Load(firstSceneName);
}

Game::~Game() {
    engine.Shutdown();
}

}  // namespace brinvale
