/*
 * Shows a fish model inside a screen's rectangle and fetches what is lacking first. A request
 * resolves the fish's location, from the catalogue if need be, then checks that the location's
 * models are on the device, and only then places the fish. Each missing piece parks the request
 * behind a waiting flag, and the answering event sends it through the same path again. The widgets
 * share one catalogue request through a static handle, and one list of needed locations.
 */
#include "worldmap/live_fish/fish_ui_instancer.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/world/mesh_renderer.h"
#include "engine/world/model/model.h"
#include "foundations/data/listen.h"
#include "foundations/foundation_data.h"
#include "model/startup/startup_data.h"
#include "model/worldmap/worldmap_data.h"
#include "server/operations/worldmap.h"
#include "startup/content/resources_loader.h"
#include "worldmap/worldmap_needs.h"

namespace brinvale {
namespace {

constexpr int interfaceModelsLayer = 11;
/// Wide screens show a fish up to this much larger, and then it fills its rectangle.
constexpr float largestScale = 1.1f;
/// Lifts a silhouette from black to the navy of the interface.
constexpr Vector3 deepWater{0.02f, 0.15f, 0.27f};

// Climbs to the ancestor just below the topmost object. The object passed in must itself have a
// parent, since that is followed without a check.
SceneObject& SceneOf(SceneObject& object) {
    return object.Parent()->Parent() ? SceneOf(*object.Parent()) : object;
}

/// Each species has a pace of its own, so that neighbours do not beat their tails in step.
float PaceOf(const std::string& fishName) {
    // The length of the name picks one of eight paces from 0.60 to 0.88: ten letters leave a
    // remainder of 2, hence 0.68. Names of equal length share a pace.
    return 0.6f + 0.04f * static_cast<float>(fishName.size() % 8);
}

}  // namespace

// The look is stored before the request, because a fish already on the device is placed, and its
// material set, within that call.
void FishUIInstancer::InstantiateFish(std::string name, std::string location, bool transparent) {
    isNormalFish = true;
    useTransparentMaterial = transparent;
    Request(std::move(name), std::move(location));
}

void FishUIInstancer::InstantiateDarkFish(std::string name, std::string location, bool dark) {
    isNormalFish = false;
    useDarkMaterial = dark;
    Request(std::move(name), std::move(location));
}

void FishUIInstancer::ToggleFish(bool shown) {
    // Returning when the state already matches keeps a repeated call from triggering the swim
    // again.
    if (!fishHolder || fishHolder->IsActive() == shown) return;
    fishHolder->SetActive(shown);
    if (shown) Swim();
}

Routine FishUIInstancer::DestroyInstance(float seconds) {
    co_await Seconds(seconds);
    // Removes whichever fish is held when the wait ends, even one placed in the meantime.
    RemoveFish();
}

void FishUIInstancer::OnDestroy() {
    // The listeners hang high in the scene and not under this widget, so they have to be destroyed
    // by hand.
    if (listeners) listeners->Destroy();
}

void FishUIInstancer::Request(std::string name, std::string location) {
    fishName = std::move(name);
    fishLocation = std::move(location);
    // Forgets what the previous request waited for, so a late answer to it is ignored. A fish
    // already on show stays until its successor is placed or the request is given up.
    waitingForFishLabList = waitingForFishLoad = false;

    if (fishLocation.empty()) {
        const FishLabList& catalogue = config.data.worldmap.fishLabList;
        if (catalogue.list.empty()) return AskForCatalogue();
        // The catalogue in hand names every location's fish: asking again brings the same.
        fishLocation = catalogue.GetFishLocation(fishName);
        if (fishLocation.empty()) return RemoveFish();
    }
    // The player's current location and Belize count as present even when the download list does
    // not name them.
    const bool onDevice =
        config.data.startup.downloadedFishesBundlesLocations.Contains(fishLocation) ||
        fishLocation == config.data.worldmap.playerLocationName.Value ||
        fishLocation == WireName(Locations::Belize);
    onDevice ? Place() : AskForModels();
}

void FishUIInstancer::AskForCatalogue() {
    ListenForAnswers();
    waitingForFishLabList = true;
    // Another widget's request is still on its way, and its answer reaches this one too, as it is
    // already listening and marked as waiting.
    if (alreadyDownloadingFishlabList) return;
    alreadyDownloadingFishlabList = this;
    config.server.FishLabList();
}

void FishUIInstancer::AskForModels() {
    if (isNormalFish) Log("Musttt download fish {}", fishName);
    ListenForAnswers();
    waitingForFishLoad = true;

    StartupData& startup = config.data.startup;
    // A location is listed once, however many widgets want it; the later ones just wait for the
    // event.
    if (startup.locationsNeeded.Contains(fishLocation)) return;
    Log("Fish UI instancer must download {} Location:{}", fishName, fishLocation);
    // Listed before the event is raised, so that its handlers find the location there.
    startup.locationsNeeded.list.push_back(fishLocation);
    startup.onMustDownloadFishesBundles.Raise();
}

// On an object of the scene, since an answer may come while the widget's screen is closed.
void FishUIInstancer::ListenForAnswers() {
    if (listeners) return;
    listeners = SceneOf(Object()).AddChild("LiveFishListeners");
    const auto listen = [this](GameEvent& event, void (FishUIInstancer::*handler)()) {
        // The handle is tested on each event, so an answer that arrives after the widget is gone
        // does nothing.
        Listen(event, *listeners, [self = Handle(this), handler] {
            if (self) ((*self).*handler)();
        });
    };
    listen(config.data.worldmap.onFishLabListResponseReceived,
           &FishUIInstancer::FishLabListHasBeenReceived);
    listen(config.data.startup.fishesBundlesAreReadyInFishesBundlesManager,
           &FishUIInstancer::FishesBundlesHaveBeenDownloaded);
}

void FishUIInstancer::FishLabListHasBeenReceived() {
    // Cleared by every widget that hears the answer, waiting or not, since the request is over for
    // all of them.
    alreadyDownloadingFishlabList = {};
    if (!std::exchange(waitingForFishLabList, false)) return;
    const std::string location = config.data.worldmap.fishLabList.GetFishLocation(fishName);
    Log("Fish lab list received {} {}", fishName, location);
    // Asking again for a fish that the catalogue lacks would never end.
    location.empty() ? RemoveFish() : Request(fishName, location);
}

void FishUIInstancer::FishesBundlesHaveBeenDownloaded() {
    Log("OUT Fishes bundles have finished loading {} {} ", fishName, fishLocation);
    if (!waitingForFishLoad) return;
    Log("IN Fishes bundles have finished loading {} {} ", fishName, fishLocation);
    // The event does not say which location is ready. If it was another one, the waiting flag
    // stays set for the next event.
    if (!config.data.startup.downloadedFishesBundlesLocations.Contains(fishLocation)) return;
    Log("Fishes bundles have finished loading {} {} ", fishName, fishLocation);
    // The strings are passed by value, so handing over the members that Request overwrites does no
    // harm.
    Request(fishName, fishLocation);
}

void FishUIInstancer::Place() {
    // The old fish goes first, so when the model cannot be found the widget is left empty and does
    // not show the wrong species.
    RemoveFish();
    const ModelPtr model = config.loader.GetFishFromBundle(fishLocation, "Fishes/fish_" + fishName);
    if (!model) return;
    fishHolder = model->Instantiate(Object());
    fishHolder->SetLayerOfAll(interfaceModelsLayer);
    SetMaterial();
    Fit();
    Swim();
}

void FishUIInstancer::RemoveFish() {
    if (!fishHolder) return;
    fishHolder->SetActive(false);
    // The handle is emptied before the object is destroyed, so HasFish is false from then on.
    std::exchange(fishHolder, {})->Destroy();
}

void FishUIInstancer::SetMaterial() {
    const std::vector<MeshRenderer*> renderers = MeshRenderersIn(*fishHolder);
    if (renderers.empty()) Log("FISH MATERIAL IS NULLL!!");
    for (MeshRenderer* renderer : renderers) {
        Material& material = renderer->material;
        // The plain look sets the colour alone and leaves the model's own blending and gloss as
        // they are.
        if (useTransparentMaterial) {
            material.blending = Blending::Transparent;
            material.color = config.transparentColor;
            material.gloss = 0;
        } else if (useDarkMaterial) {
            material.blending = Blending::CutOut;
            material.color = config.darkSiluetteColor;
            material.emission = deepWater;
            material.gloss = 0;
        } else {
            material.color = config.solid;
        }
    }
}

void FishUIInstancer::Fit() {
    if (!fishHolder) return;
    const Bounds bounds = RestBoundsOf(*fishHolder);
    if (bounds.Empty()) return;
    // The tighter side decides. A 300 by 200 rectangle and a fish of 150 by 50 give 2 and 4, so 2
    // is taken; an aspect scale of 1 turns it into about 1.82, and one of 1.1 or more keeps the
    // full 2.
    const Vector2 room = Object().Frame().Size() / Vector2(bounds.Size());
    const float aspectScale =
        std::clamp(config.data.foundation.aspectScale.Value, 1.0f, largestScale);
    fishHolder->SetLocalScale(std::min(room.x, room.y) * aspectScale / largestScale);
    fishHolder->SetLocalPosition({Object().Frame().LocalRect().Center(), 0});
}

// An animator forgets its state whenever it is deactivated.
void FishUIInstancer::Swim() {
    Animator* animator = fishHolder ? fishHolder->FindInChildren<Animator>() : nullptr;
    if (!animator) return;
    animator->speed = PaceOf(fishName);
    animator->SetTrigger("swim");
}

}  // namespace brinvale
