#pragma once

namespace brinvale {

class SceneObject;

/// For tuning: the Home key opens and closes a fight of its own, with sliders for the fish and the
/// rod and no server behind it. Does nothing outside debug builds.
void AddTensionBarMinigameTest(SceneObject& canvas);

}  // namespace brinvale
