#pragma once

namespace brinvale {

class Flying3dManager;
class SceneObject;

/// The scene's Flying3dManager and its tokens, on the effects canvas. Build it before the status
/// bar and whatever listens to it.
Flying3dManager& BuildFlyingCurrency(SceneObject& canvas);

}  // namespace brinvale
