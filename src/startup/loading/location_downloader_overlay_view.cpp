/*
 * Builds the hidden download cover, with a turning emblem, a fish bar and a status label, and
 * connects it to what drives it. Two start-up events show it and ask for it to go, and the scene
 * loader's start signal finally fades it out. The bar follows the shared download progress
 * directly, while the label is written by the overlay component.
 */
#include "foundations/data/listen.h"
#include "foundations/kit/kit.h"
#include "foundations/popups/fades.h"
#include "model/startup/startup_data.h"
#include "startup/loading/fill_bar.h"
#include "startup/loading/location_downloader_overlay.h"
#include "startup/scenes/scene_loader.h"
#include "startup/startup_needs.h"

namespace brinvale {

void BuildLocationDownloaderOverlay(SceneObject& canvas, const StartupNeeds& data,
                                    SceneLoader& sceneLoader) {
    SceneObject& bg = canvas.AddChild("DownloadOverlay", Placement::Fill());
    // Starts both inactive and transparent, so nothing shows before the first fade-in.
    bg.SetActive(false);
    auto& group = bg.Add<CanvasGroup>({.alpha = 0});
    bg.Add<Image>({.color = theme::blue.color, .bottomTint = {0.2f, 0.3f, 0.4f, 1}});

    SceneObject& emblem = bg.AddChild("Emblem", Placement::At(anchors::center, {0, 0}, {0, 260}));
    Image& rays = ui::Icon(emblem, "effects/rays", ui::Sized(1000, 1000));
    rays.SetAlpha(0.25f);
    ui::Spin(rays.Object(), 30);
    ui::Pulse(ui::Icon(emblem, "icons/world_map", ui::Sized(300, 300)).Object());

    // The offsets from the centre stack the parts: the emblem at 260, the bar at -200 and the text
    // under it at -330.
    BuildFishBar(bg, data.startup.currentAssetBundleDownloadProgress,
                 Placement::At(anchors::center, theme::startup::fishBar, {0, -200}));
    Text& text = ui::Label(bg, "", theme::startup::downloading,
                           Placement::At(anchors::center, {1000, 90}, {0, -330}));

    // The overlay and its fader sit on the canvas and not on the background, so they do not depend
    // on an object that begins inactive.
    auto& overlay = canvas.Add<LocationDownloaderOverlay>(
        {.data = data, .bg = canvas.Add<DarkenBackgroundAlphaLerper>(group), .loadingText = text});
    Listen(data.startup.onStartSceneDownloaderOverlay, overlay,
           &LocationDownloaderOverlay::StartDisplayDownloadInfo);
    Listen(data.startup.onHideDownloaderOverlay, overlay,
           &LocationDownloaderOverlay::HideDisplayDownloadInfo);
    sceneLoader.onStartedLoadingScene.Add(overlay,
                                          &LocationDownloaderOverlay::HideWhenSceneLoaderStars);
}

}  // namespace brinvale
