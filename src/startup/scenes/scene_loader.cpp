/*
 * Changes scenes in step with a fade that is run elsewhere. A request marks the loader busy and
 * raises the start signal; the fade reports back through FinishLoadingScene once the screen is
 * black, and that lets the scene in. OnSceneLoaded then clears the busy state and, except for the
 * first and the fishing scene, signals that the screen may be uncovered. A location switch also
 * waits for its content, and an asynchronous load can run before or alongside the fade.
 */
#include "startup/scenes/scene_loader.h"

#include "engine/core/engine.h"
#include "engine/device/preferences.h"
#include "foundations/data/scene_names.h"

namespace brinvale {
namespace {

constexpr float blackScreenPollTime = 0.3f;

}  // namespace

// The loader has to outlive the scenes it replaces, or its routines would end and the arrival of
// the new scene would go unheard.
void SceneLoader::OnCreate() {
    Object().KeepAcrossScenes();
    GetEngine().scenes.onLoaded.Add(*this, &SceneLoader::OnSceneLoaded);
}

void SceneLoader::LoadScene(std::string_view sceneName) {
    if (!loadingScene) StartFadedSwitch(sceneName);
}

void SceneLoader::ForceLoadScene(std::string_view sceneName) {
    Log("SCENE LOADER:BUG WAS SUPPOSED TO APPEAR {}", loadingScene ? "True" : "False");
    Log("SCENE LOADER: FORCE LOAD{}", sceneName);
    StartFadedSwitch(sceneName);
}

void SceneLoader::StartFadedSwitch(std::string_view sceneName) {
    // The state is complete before the signal goes out, so a listener that reports a black screen
    // at once already finds the scene's name.
    sceneToLoadName = sceneName;
    loadingAsync = false;
    loadingScene = true;
    onStartedLoadingScene.Invoke();
}

void SceneLoader::NormalLoadScene(int index) {
    // The load waits for the next frame; until then nothing may take its place.
    AbandonSwitch();
    loadingScene = true;
    GetEngine().scenes.Load(index);
}

// Leaves loadingScene to the callers. With no name and no flags left, a late call from the fade
// does no more than mark the screen black.
void SceneLoader::AbandonSwitch() {
    StopAllRoutines();
    switchingLocation = loadingAsync = false;
    sceneToLoadName.clear();
}

void SceneLoader::LoadSceneAdditive(std::string_view sceneName) {
    // Claims the loader and checks it in one step; a switch already under way makes this a no-op.
    if (std::exchange(loadingScene, true)) return;
    GetEngine().scenes.Load(sceneName, LoadMode::Additive);
}

void SceneLoader::LoadAsync() {
    // Reset first, because ChooseInitialScene may set it to true. That choice is made just when no
    // known area is stored.
    config.shouldOpenWorldAtStart.SetValue(false);
    const std::string area = Prefs().GetString(loadedAreaKey);
    if (area != fishingSceneName && area != townSceneName)
        Prefs().SetString(loadedAreaKey, ChooseInitialScene());
    LoadAsync(Prefs().GetString(loadedAreaKey));
}

std::string_view SceneLoader::ChooseInitialScene() {
    const std::string& start = config.initialPlayerScene;
    if (start == "fishing" || start == "town" || start == "world") {
        Log("InitialScene: {}", start);
    } else if (!start.empty()) {
        Log("Somehow initialPlayerScene is not empty but it is not town, world neither fishing: {}",
            start);
    }
    config.shouldOpenWorldAtStart.SetValue(start == "world");
    // "world" also gives the fishing scene, with the flag above asking for the map; an empty or
    // unknown value gives it without the map.
    return start == "town" ? townSceneName : fishingSceneName;
}

void SceneLoader::LoadAsync(std::string_view sceneName) {
    if (!loadingScene) StartRoutine(LoadAsynchronously(std::string(sceneName), false));
}

void SceneLoader::LoadAsyncAndLaunchFadeOutAtStart(std::string_view sceneName) {
    if (!loadingScene) StartRoutine(LoadAsynchronously(std::string(sceneName), true));
}

// With the early fade the scene may enter as soon as it is ready, black screen or not. Otherwise
// the fade begins when the load is held, and FinishLoadingScene lets it in.
Routine SceneLoader::LoadAsynchronously(std::string sceneName, bool fadeAtStart) {
    loadingAsync = loadingScene = true;
    asyncLoad = GetEngine().scenes.LoadAsync(sceneName);
    asyncLoad->allowActivation = false;
    if (fadeAtStart) onStartedLoadingScene.Invoke();

    while (asyncLoad->progress < SceneLoad::heldProgress) co_await NextFrame();
    if (fadeAtStart) {
        asyncLoad->allowActivation = true;
    } else {
        onStartedLoadingScene.Invoke();
    }
}

void SceneLoader::FinishLoadingScene() {
    // A load that did not wait for its fade is over already.
    if (!loadingScene) return;
    // Noted before the return below, since a location switch polls this flag and loads by itself.
    screenIsFullyBlack = true;
    if (switchingLocation) return;
    if (loadingAsync) {
        asyncLoad->allowActivation = true;
    } else if (!sceneToLoadName.empty()) {
        GetEngine().scenes.Load(sceneToLoadName);
    }
}

void SceneLoader::StartedSwitchingToLocation() {
    if (loadingScene) return;
    // Set before the fade starts, or a fade that finished at once would load the scene without
    // waiting for the location.
    switchingLocation = true;
    StartFadedSwitch(fishingSceneName);
}

void SceneLoader::ReadyToSwitchLocation() {
    if (switchingLocation) StartRoutine(LoadWhenScreenIsBlack());
}

Routine SceneLoader::LoadWhenScreenIsBlack() {
    while (switchingLocation && !screenIsFullyBlack) co_await Seconds(blackScreenPollTime);
    // Taking the flag lets one routine load even if readiness was reported twice, and an abandoned
    // switch loads nothing. With black reached 0.5 seconds into the wait, the polls at 0, 0.3 and
    // 0.6 make it load at 0.6.
    if (std::exchange(switchingLocation, false)) GetEngine().scenes.Load(sceneToLoadName);
}

void SceneLoader::OnSceneLoaded(const std::string& sceneName, LoadMode) {
    if (sceneName == fishingSceneName || sceneName == townSceneName)
        Prefs().SetString(loadedAreaKey, sceneName);
    // The fishing scene stays covered until its location has been added.
    if (sceneName == firstSceneName) {
        AbandonSwitch();
    } else if (sceneName != fishingSceneName) {
        onFinishedLoadingScene.Invoke();
    }
    // Cleared for the fishing scene too, or the additive load of its location would be refused.
    screenIsFullyBlack = loadingScene = false;
    // Asks the engine, because sceneName may be a location that was just added to another scene.
    config.activeScene.SetValue(GetEngine().scenes.ActiveName());
}

void AreaSwitch::SwitchArea() const {
    const std::string area = Prefs().GetString(loadedAreaKey);
    if (area == fishingSceneName) loader.LoadScene(townSceneName);
    if (area == townSceneName) loader.LoadScene(fishingSceneName);
}

}  // namespace brinvale
