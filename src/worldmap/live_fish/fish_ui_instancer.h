#pragma once

#include "engine/core/component.h"
#include "engine/graphics/color.h"

#include <string>
#include "worldmap/worldmap_needs.h"

namespace brinvale {

class WorldMapOperations;

class ResourcesLoader;

/// A live, swimming fish inside a screen, as large as the object's rectangle allows. Whatever it
/// lacks to show one, the fish's location or that location's models, it sends for.
class FishUIInstancer : public Component {
public:
    struct Config {
        WorldMapNeeds data;
        ResourcesLoader& loader;
        WorldMapOperations& server;
        /// They multiply the painted skin.
        Color solid = colors::white;
        Color transparentColor = colors::white.WithAlpha(0.45f);
        Color darkSiluetteColor{0.07f, 0.07f, 0.07f, 1};
    };
    explicit FishUIInstancer(Config config) : config(config) {}

    /// An empty location is looked up in the catalogue, which is asked for only while there is
    /// none. Each of the two keeps the other's flag, and a transparent look wins over a dark one.
    void InstantiateFish(std::string name, std::string location, bool transparent);
    void InstantiateDarkFish(std::string name, std::string location, bool dark);

    bool HasFish() const { return static_cast<bool>(fishHolder); }
    void ToggleFish(bool shown);
    /// Start it on any component.
    Routine DestroyInstance(float seconds);

private:
    void OnEnable() override { Swim(); }
    void OnResized() override { Fit(); }
    void OnDestroy() override;

    void Request(std::string name, std::string location);
    void AskForCatalogue();
    void AskForModels();
    void ListenForAnswers();
    void FishLabListHasBeenReceived();
    void FishesBundlesHaveBeenDownloaded();

    void Place();
    void RemoveFish();
    void SetMaterial();
    void Fit();
    void Swim();

    /// The widget whose catalogue request is on its way; the others wait for the same reply.
    static inline Handle<FishUIInstancer> alreadyDownloadingFishlabList;

    Config config;
    Handle<SceneObject> fishHolder;
    Handle<SceneObject> listeners;
    std::string fishName;
    std::string fishLocation;
    bool isNormalFish = true;
    bool useTransparentMaterial = false;
    bool useDarkMaterial = false;
    bool waitingForFishLoad = false;
    bool waitingForFishLabList = false;
};

}  // namespace brinvale
