#pragma once

namespace brinvale {

class WorldMapOperations;

class IScreenable;
class ResourcesLoader;
class SceneObject;
struct GameData;

struct WorldMapPlaces {
    SceneObject& screensCanvas;
    /// The button that opens the map; it gets the badge.
    SceneObject& button;
    /// The column at the side of the main interface that takes the release countdown.
    SceneObject& rail;
};

/// The world map, and its two signs on the main interface.
IScreenable& BuildWorldMap(const WorldMapPlaces& places, GameData& data, WorldMapOperations& server,
                           ResourcesLoader& loader);

}  // namespace brinvale
