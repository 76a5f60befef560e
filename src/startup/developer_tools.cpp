/*
 * Lets a developer reset the preferences, watch pauses and try out bundle downloads from within a
 * scene; all of it is compiled only without NDEBUG. The two bundle tests run as routines and log
 * the entry names of what they have loaded.
 */
#include "startup/developer_tools.h"
#ifndef NDEBUG

#include "engine/core/engine.h"
#include "engine/device/preferences.h"
#include "engine/device/shell.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world/model/bundle.h"
#include "model/startup/startup_data.h"
#include "startup/content/bundle_downloader.h"
#include "startup/content/download.h"
#include "startup/scenes/scene_loader.h"
#include "startup/startup_needs.h"

namespace brinvale {
namespace {

void LogEntries(const BundlePtr& bundle) {
    // A bundle that was not loaded is passed over without a line.
    if (bundle) Log("{}", fmt::join(bundle->EntryNames(), ", "));
}

}  // namespace

void DeletePlayerPrefsAndReload::DeletePFAndReload() const {
    // Deleted before the scene loads, so that it starts without the old values.
    Prefs().DeleteAll();
    loader.NormalLoadScene(0);
}

void DebugButtonEnabler::OnCreate() {
    Object().Get<Button>().SetInteractable(GetEngine().device.shell.Facts().debugBuild);
}

void TestPauseAndFocus::OnPause(bool paused) {
    lines.SetText(
        fmt::format("{}pause {} at {:.1f}\n", lines.GetText(), paused, Now() - sceneLoadedAt));
}

Routine DownloadAssetBundleTest::Track() {
    // Passing false means that a location whose scene is not cached is left out, and then there
    // are no entries to log.
    const RoutineHandle fetch = config.downloader.DownloadAllAssetBundles(config.location, false);
    // Checked each frame instead of awaited, so that the picture can follow the progress.
    while (fetch.IsRunning()) {
        co_await NextFrame();
        config.progress.SetFillAmount(config.data.startup.currentAssetBundleDownloadProgress.Value);
    }
    const SOAssetBundle& loaded = config.bundles.GetLocationBundles(config.location);
    LogEntries(loaded.SceneAssetBundle);
    LogEntries(loaded.FishesAssetBundle);
    LogEntries(loaded.BaitAssetBundle);
}

Routine LoadBundlesTest::Load() {
    for (const std::string& url : urls) {
        Log("{}", url);
        BundleRequest request(GetEngine().device, url);
        while (!request.Poll()) co_await NextFrame();
        LogEntries(request.bundle);
        // One failed address does not keep the others from being shown.
        if (!request.bundle) continue;
        for (const std::string& name : request.bundle->SceneNames())
            request.bundle->FindModel(name)->Instantiate(Object());
    }
}

}  // namespace brinvale

#endif
