#pragma once

namespace brinvale {

class SceneObject;
struct FishingSession;

/// The pop-up that demonstrates the reel control.
void BuildExplainer(SceneObject& canvas, FishingSession& session);

}  // namespace brinvale
