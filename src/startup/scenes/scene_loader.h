#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "foundations/data/variable.h"

namespace brinvale {

enum class LoadMode;
struct SceneLoad;

inline constexpr std::string_view fishingSceneName = "FishingMode";
inline constexpr std::string_view townSceneName = "brinvale";
/// The one location that is built in; it is added to the fishing scene like the others.
inline constexpr std::string_view belizeSceneName = "Belize";
/// The preference that holds the last playing scene.
inline constexpr std::string_view loadedAreaKey = "LoadedArea";

/// The one component that changes scenes. The first scene makes it for the whole run, on an object
/// of its own, and hands it to what switches. While a switch is under way, asking for another does
/// nothing.
class SceneLoader : public Component {
public:
    struct Config {
        StringVariable& activeScene;
        StringReference initialPlayerScene;
        BoolVariable& shouldOpenWorldAtStart;
    };
    explicit SceneLoader(Config config) : config(std::move(config)) {}

    /// Behind a fade.
    void LoadScene(std::string_view sceneName);
    /// The same, also during another switch.
    void ForceLoadScene(std::string_view sceneName);
    /// At once, abandoning any switch. Index 0 restarts the game.
    void NormalLoadScene(int index);
    void LoadSceneAdditive(std::string_view sceneName);

    /// The first playable scene: where the player left off, or where the server sends a new one.
    void LoadAsync();
    /// Loads first and fades afterwards.
    void LoadAsync(std::string_view sceneName);
    void LoadAsyncAndLaunchFadeOutAtStart(std::string_view sceneName);

    /// Fades out now; the fishing scene is loaded again once the new location is ready too.
    void StartedSwitchingToLocation();
    void ReadyToSwitchLocation();

    /// For the fade, when the screen is fully covered.
    void FinishLoadingScene();
    bool IsLoadingScene() const { return loadingScene; }

    /// The fade covers the screen, and uncovers it.
    Signal<> onStartedLoadingScene;
    Signal<> onFinishedLoadingScene;
    std::shared_ptr<SceneLoad> asyncLoad;

private:
    void OnCreate() override;
    void OnSceneLoaded(const std::string& sceneName, LoadMode mode);

    void StartFadedSwitch(std::string_view sceneName);
    void AbandonSwitch();
    std::string_view ChooseInitialScene();
    Routine LoadAsynchronously(std::string sceneName, bool fadeAtStart);
    Routine LoadWhenScreenIsBlack();

    Config config;
    std::string sceneToLoadName;
    bool loadingAsync = false;
    bool loadingScene = false;
    bool switchingLocation = false;
    bool screenIsFullyBlack = false;
};

/// For a button: goes from the fishing scene to the town, or back.
class AreaSwitch : public Component {
public:
    explicit AreaSwitch(SceneLoader& loader) : loader(loader) {}

    void SwitchArea() const;

private:
    SceneLoader& loader;
};

}  // namespace brinvale
