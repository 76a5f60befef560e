#pragma once

#include "fishing/aim/throw_area.h"

namespace brinvale {

class Camera;
class SceneObject;
struct FishingSession;
struct GameData;

/// The aim pointer on a canvas that lies behind every control, and its marker on the water.
void BuildAim(SceneObject& canvas, const Camera& camera, GameData& data, FishingSession& session,
              ThrowInShapeMode shapeMode = ThrowInShapeMode::custom);

}  // namespace brinvale
