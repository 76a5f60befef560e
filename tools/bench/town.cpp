/*
 * Brings a journey into the town and scrolls it there; GlideTown drags whatever scene is shown, so
 * GoToTown comes first.
 */
#include "town.h"

#include "driver/journey.h"
#include "engine/core/engine.h"
#include "startup/scenes/scene_loader.h"

namespace brinvale::bench {

bool InTown(const Journey& journey) {
    return journey.GetEngine().scenes.ActiveName() == townSceneName;
}

void GoToTown(Journey& journey) {
    journey.Tap("TownButton");
    journey.WaitFor("the town", [&] {
        return InTown(journey) && journey.IsPlaying() && journey.network.IsIdle();
    });
    journey.RunFor(1);
}

void GlideTown(Journey& journey) {
    constexpr int strokes = 4;
    const Vector2 screen = journey.GetEngine().ScreenSize();
    for (int stroke = 0; stroke < strokes; ++stroke) {
        // Down the screen first, which brings the far side of the town into view.
        const bool inland = stroke % 2 == 0;
        // Strokes 0 and 2 run from 0.7 to 0.3 of the height, strokes 1 and 3 back, so the finger's
        // travel cancels out.
        journey.Press({screen.x / 2, screen.y * (inland ? 0.7f : 0.3f)});
        journey.DragTo({screen.x / 2, screen.y * (inland ? 0.3f : 0.7f)}, 0.6f);
        journey.Release();
        journey.RunFor(1);
    }
}

}  // namespace brinvale::bench
