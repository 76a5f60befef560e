/*
 * Raises the four events of an attempt in order, with short waits between them, and destroys the
 * copies after about 1.6 seconds.
 */
#include "fishing/camera/cache_animations_system.h"

#include "engine/core/scene_object.h"

namespace brinvale {

Routine CacheAnimationsSystem::WarmUp() {
    co_await Seconds(0.2f);
    elementsToPutOnCache->SetActive(true);
    CacheRodAppearAnim();
    co_await Seconds(0.1f);
    CacheRodThrowAnim();
    co_await Seconds(1);
    CacheRodCatchAnim();
    co_await Seconds(0.3f);
    CacheFloaterDownAnim();
    co_await NextFrame();
    elementsToPutOnCache->Destroy();
}

}  // namespace brinvale
