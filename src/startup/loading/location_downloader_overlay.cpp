/*
 * Shows the download's status line over the game from the start event until the next scene switch
 * that follows the hide event.
 */
#include "startup/loading/location_downloader_overlay.h"

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "foundations/popups/fades.h"
#include "model/startup/startup_data.h"
#include "startup/content/bundle_downloader.h"
#include "startup/startup_needs.h"

namespace brinvale {

void LocationDownloaderOverlay::StartDisplayDownloadInfo() {
    Log("I SHOULD ACTIVE THE OVERLAY!!!!");
    config.bg.FadeIn();
    displayDownloadInfo = true;
    // Fills in the text at once, so the fade-in does not begin with an old or empty line.
    OnUpdate();
}

void LocationDownloaderOverlay::HideWhenSceneLoaderStars() {
    // The loader signals every switch it fades, but the overlay reacts just to the first one after
    // a hide request made while it was showing.
    if (!std::exchange(waitingSceneLoaderFullBlackScreen, false)) return;
    displayDownloadInfo = false;
    config.bg.StopAllRoutines();
    config.bg.FadeOut();
}

void LocationDownloaderOverlay::OnUpdate() {
    if (!displayDownloadInfo) return;
    const auto& downloading = config.data.startup.currentSceneWhoseBundlesAreBeingDownloaded;
    if (!downloading.Value.empty()) location = downloading.Value;
    config.loadingText.SetText(DownloadStatusLine(config.data, location));
}

}  // namespace brinvale
