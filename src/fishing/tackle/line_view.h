#pragma once

namespace brinvale {

class Animator;
class CopyPosition;
class LineRenderer;
class SceneObject;
struct FishingSession;

/// The line that has been cast, as the catch needs it: it takes the line over to hang the fish on.
struct CastLine {
    static constexpr float width = 0.015f;

    SceneObject& rodTip;
    SceneObject& floater;
    /// Its two ends, which follow those two.
    CopyPosition& start;
    CopyPosition& end;
    Animator& animator;
    LineRenderer& renderer;
};

CastLine BuildLine(SceneObject& parent, FishingSession& session, SceneObject& rodTip,
                   SceneObject& floater);

}  // namespace brinvale
