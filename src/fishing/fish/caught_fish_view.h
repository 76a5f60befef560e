#pragma once

#include "fishing/fishing_needs.h"

namespace brinvale {

class ResourcesLoader;
class SceneObject;
struct CastLine;
struct FishingSession;

/// The caught fish: it bursts from the water in slow motion, swings in and hangs in the middle of
/// the screen until the attempt ends. Raises the session's `onFishPresented`.
void BuildCaughtFish(SceneObject& parent, const FishingNeeds& data, FishingSession& session,
                     ResourcesLoader& loader, const CastLine& line);

}  // namespace brinvale
