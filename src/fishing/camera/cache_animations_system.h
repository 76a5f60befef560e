#pragma once

#include "engine/core/component.h"
#include "foundations/data/game_event.h"

namespace brinvale {

/// Plays a quick attempt with unseen copies of the tackle when the scene starts, so that the first
/// real one does not stall on shaders and textures. Its events are its own: the real ones would
/// send a cast.
class CacheAnimationsSystem : public Component {
public:
    /// The copies are destroyed once they have been through it.
    explicit CacheAnimationsSystem(SceneObject& elementsToPutOnCache)
        : elementsToPutOnCache(elementsToPutOnCache) {}

    void CacheRodAppearAnim() const { onStartButtonPressed.Raise(); }
    void CacheRodThrowAnim() const { onCastButtonPressed.Raise(); }
    void CacheRodCatchAnim() const { onCatchAnim.Raise(); }
    void CacheFloaterDownAnim() const { onBiteEvent.Raise(); }

    GameEvent onStartButtonPressed;
    GameEvent onCastButtonPressed;
    GameEvent onCatchAnim;
    GameEvent onBiteEvent;

private:
    void OnStart() override { StartRoutine(WarmUp()); }
    Routine WarmUp();

    Handle<SceneObject> elementsToPutOnCache;
};

}  // namespace brinvale
