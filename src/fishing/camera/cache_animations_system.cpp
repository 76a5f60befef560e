#include "fishing/camera/cache_animations_system.h"

#include "engine/core/scene_object.h"

namespace brinvale {

Routine CacheAnimationsSystem::WarmUp() {
    co_await Seconds(0.2f);
    elementsToPutOnCache->SetActive(true);
    onStartButtonPressed.Raise();
    co_await Seconds(0.1f);
    onCastButtonPressed.Raise();
    co_await Seconds(1);
    onCatchAnim.Raise();
    co_await Seconds(0.3f);
    onBiteEvent.Raise();
    co_await NextFrame();
    elementsToPutOnCache->Destroy();
}

}  // namespace brinvale
