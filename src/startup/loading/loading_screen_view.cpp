/*
 * Builds the start-up screen in two halves, a LoadingSystem that does the work and a canvas that
 * shows it. The events of the connection, the language, the location list and the bundles are
 * bound to the system's handlers, so each reply moves the start on by itself. In the other
 * direction the widgets follow the system's variables: the fish bar reads its bar progress and the
 * status label its status text. The system therefore has to be made before the canvas that refers
 * to it.
 */
#include "engine/core/engine.h"
#include "engine/device/shell.h"
#include "foundations/data/listen.h"
#include "foundations/display/string_text_displayer.h"
#include "foundations/effects/simple_motion.h"
#include "foundations/foundation_data.h"
#include "foundations/kit/kit.h"
#include "model/startup/startup_data.h"
#include "model/worldmap/worldmap_data.h"
#include "startup/loading/fill_bar.h"
#include "startup/loading/loading_system.h"
#include "startup/startup_needs.h"

namespace brinvale {
namespace {

void BuildTitle(SceneObject& canvas) {
    // Not through the engine's cache, which would keep so large a picture for the whole run.
    const TexturePtr picture =
        Texture::FromPng(canvas.GetEngine().resources.Read("title/background").value());
    canvas.AddChild("Background", Placement::Fill())
        .Add<Image>({.sprite = MakeSprite("title", picture), .fit = Image::Fit::Cover});

    // A wide screen crops the picture's dark foot, on which the status line stands.
    SceneObject& depths =
        canvas.AddChild("Depths", Placement::Around(anchors::bottom, {2000, 520}, {0, 260}));
    // The tint makes the lower edge clear and leaves the upper one navy; the half turn that
    // follows swaps them, so the navy ends up under the status line. The offset of 260 is half the
    // height of 520, which puts the strip's lower edge on the screen's.
    depths.Add<Image>({.color = theme::navy, .bottomTint = colors::white.WithAlpha(0)});
    depths.SetLocalEulerAngles({0, 0, 180});

    constexpr Vector2 logoSize{1020, 443};
    SceneObject& logo = canvas.AddChild("Logo", Placement::Around({0.5f, 0.76f}, logoSize));
    // Icon gives back the image, but the slow bobbing has to move the whole object, hence the step
    // through Object().
    ui::Icon(logo, "title/logo", {.size = logoSize})
        .Object()
        .Add<OscilateTransform>({.amplitudeY = 12, .frequencyY = 1.8f});
}

}  // namespace

void BuildLoadingScreen(SceneObject& scene, const LoadingSystem::Config& config) {
    const StartupNeeds& data = config.data;
    auto& loading = scene.AddChild("LoadingSystem").Add<LoadingSystem>(config);
    Listen(data.connection.onServerConnectionOpened, loading, &LoadingSystem::StartLoadingProcess);
    Listen(data.connection.userDataResponseEvent, loading, &LoadingSystem::FetchDataReceived);
    Listen(data.startup.onLocalizationFinished, loading, &LoadingSystem::LocalizationLoaded);
    Listen(data.worldmap.locationsListResponseReceivedEvent, loading,
           &LoadingSystem::LocationsListsLoaded);
    Listen(data.startup.onAllAssetBundlesFinishedDownloading, loading,
           &LoadingSystem::AllUnlockedLocationsBundleHasFinishedLoading);

    SceneObject& canvas =
        ui::NewCanvas(scene, "LoadingScreen", data.foundation, theme::order::Main);
    BuildTitle(canvas);
    BuildFishBar(canvas, loading.barProgress,
                 Placement::At(anchors::bottom, theme::startup::fishBar, {0, 230}));

    // Starts empty, because the displayer added below supplies the text from the system's status
    // variable.
    SceneObject& status = ui::Label(canvas, "", theme::caption.OneLine(),
                                    Placement::At(anchors::bottom, {1000, 80}, {0, 115}))
                              .Object();
    status.name = "LoadingStatus";
    status.Add<StringTextDisplayer>({loading.loadingProgressStatus});

    ui::Label(canvas, scene.GetEngine().device.shell.Facts().appVersion,
              theme::startup::loadingHint.Colored(colors::white.WithAlpha(0.75f)),
              Placement::Bottom(44, {.bottom = 16}))
        .Object()
        .name = "VersionText";
}

}  // namespace brinvale
