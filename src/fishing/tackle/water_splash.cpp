/*
 * Moves its object to the landing place, then plays the splash and the waves.
 */
#include "fishing/tackle/water_splash.h"

#include "fishing/tackle/water_effects.h"

namespace brinvale {

void WaterSplash::ShowSplash() {
    Object().SetPosition(config.throwInPosition);
    PlayWithChildren(config.splash);
    config.waves.Play();
}

}  // namespace brinvale
