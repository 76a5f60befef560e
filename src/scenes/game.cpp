/*
 * Ties each scene name to a builder that the engine runs when that scene is loaded. All builders
 * receive the same context, whose references lead into one shared block owned by the game, so data
 * outlasts the scenes that come and go.
 */
#include "scenes/game.h"

#include "engine/core/engine.h"
#include "engine/world/model/model.h"
#include "foundations/data/scene_names.h"
#include "model/game_data.h"
#include "startup/content/asset_bundles.h"
#include "startup/content/resources_loader.h"
#include "startup/scenes/scene_loader.h"

namespace brinvale {
namespace {

void BuildBelize(SceneObject& scene, const SceneContext&) {
    scene.GetEngine().resources.ReadModel("scenes/Belize")->BuildInto(scene);
}

}  // namespace

struct Game::Shared {
    explicit Shared(Resources& builtIn) : resourcesLoader(builtIn, bundles, data.worldmap) {}

    // Members are constructed in this order and destroyed in reverse. The loader is built from the
    // bundles and the data, so both have to stand above it.
    GameData data;
    SOAssetBundleHolder bundles;
    ResourcesLoader resourcesLoader;
    GameServices services;
};

Game::Game(Engine& engine, GameSettings chosen)
    : engine(engine),
      settings(std::move(chosen)),
      shared(std::make_unique<Shared>(engine.resources)),
      context{shared->data, shared->resourcesLoader, shared->bundles, settings, shared->services} {
    const auto add = [&](std::string_view name, auto build) {
        // Runs after the constructor has returned, so `build` is copied in, while `this` leads to
        // the context that the game keeps.
        engine.scenes.Register(std::string(name),
                               [this, build](SceneObject& scene) { build(scene, context); });
    };
    add(firstSceneName, BuildFirstScene);
    add(fishingSceneName, BuildFishingScene);
    add(townSceneName, BuildTownScene);
    add(belizeSceneName, BuildBelize);
    engine.scenes.Load(firstSceneName);
}

Game::~Game() {
    // The destructor's body runs before the members are destroyed, so `shared` still exists while
    // the engine shuts down.
    engine.Shutdown();
}

}  // namespace brinvale
