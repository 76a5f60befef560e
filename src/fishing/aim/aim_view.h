#pragma once

#include "fishing/aim/throw_area.h"
#include "fishing/fishing_needs.h"

namespace brinvale {

class Camera;
class SceneObject;
struct FishingSession;

/// The aim pointer on a canvas that lies behind every control, and its marker on the water.
void BuildAim(SceneObject& canvas, const Camera& camera, const FishingNeeds& data,
              FishingSession& session, ThrowInShapeMode shapeMode = ThrowInShapeMode::custom);

}  // namespace brinvale
