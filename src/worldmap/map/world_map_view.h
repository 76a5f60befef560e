#pragma once

#include "worldmap/worldmap_needs.h"

namespace brinvale {

class WorldMapOperations;

class BundleDownloader;
class IScreenable;
class ResourcesLoader;
class SceneObject;

struct WorldMapPlaces {
    SceneObject& screensCanvas;
    /// The button that opens the map; it gets the badge.
    SceneObject& button;
    /// The column at the side of the main interface that takes the release countdown.
    SceneObject& rail;
};

/// The world map, and its two signs on the main interface. A location is fetched by `downloader`.
IScreenable& BuildWorldMap(const WorldMapPlaces& places, const WorldMapNeeds& data,
                           WorldMapOperations& server, ResourcesLoader& loader,
                           BundleDownloader& downloader);

}  // namespace brinvale
