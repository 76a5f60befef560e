#pragma once

namespace brinvale {

class ResourcesLoader;
class SceneObject;
struct CastLine;
struct FishingSession;
struct GameData;

/// The caught fish: it bursts from the water in slow motion, swings in and hangs in the middle of
/// the screen until the attempt ends. Raises the session's `onFishPresented`.
void BuildCaughtFish(SceneObject& parent, GameData& data, FishingSession& session,
                     ResourcesLoader& loader, const CastLine& line);

}  // namespace brinvale
