#pragma once

#include "foundations/data/game_event.h"
#include "foundations/data/variable.h"
#include "model/worldmap/locations.h"

namespace brinvale {

/// The connection's life: signing in, losing it, and being turned away.
struct ConnectionData {
    /// Once for each gateway, so that a reconnect does not start a second start-up.
    GameEvent onServerConnectionOpened;
    GameEvent registerResponseEvent;
    GameEvent userDataResponseEvent;
    /// Where a new player starts: "fishing", "town" or "world". Empty for a returning one.
    StringVariable playerInitialScene;

    /// The reconnect pop-up must open, show its reload button, or close.
    GameEvent onConnectionLost;
    GameEvent onReloadOffered;
    GameEvent onConnectionRestored;

    GameEvent onAccountInvalidated;
    /// A form post has gone out.
    GameEvent postEvent;
};

/// The language, scenes and downloads that the start-up and the screens wait for.
struct StartupData {
    GameEvent onStartLoadingLocalization;
    GameEvent onLocalizationFinished;

    StringVariable activeScene;
    BoolVariable shouldOpenWorldAtStart;
    /// The location that the fishing scene shows; in a duel it is not the player's own.
    PlayerLocationEnumScriptable loadedLocation;

    FloatVariable currentAssetBundleDownloadProgress;
    StringVariable currentSceneWhoseBundlesAreBeingDownloaded;
    /// Bundles are coming from the server, not from the cache.
    BoolVariable currentlyDownloadingAssetBundle;
    GameEvent onAssetBundleMustBeDownloaded;
    GameEvent onAssetBundleDownloadFinished;
    GameEvent onAssetBundleDownloadHasBeenCancelled;
    GameEvent onAllAssetBundlesFinishedDownloading;
    GameEvent onStartSceneDownloaderOverlay;
    GameEvent onHideDownloaderOverlay;

    /// The locations whose fish models are loaded, and those that a screen is waiting for.
    SOReferenceList downloadedFishesBundlesLocations;
    SOReferenceList locationsNeeded;
    GameEvent onMustDownloadFishesBundles;
    GameEvent fishesBundlesAreReadyInFishesBundlesManager;
    GameEvent onFishesAssetDownloaded;
};

}  // namespace brinvale
