/*
 * Counts down a random wait and then calls the subclass's OnInterval, at most once a frame however
 * long the frame was.
 */
#include "foundations/effects/random_interval.h"

#include "engine/maths/random.h"

namespace brinvale {

RandomInterval::RandomInterval(float minTime, float maxTime)
    : minTime(minTime), maxTime(maxTime), timer(Random().Range(minTime, maxTime)) {}

void RandomInterval::OnUpdate() {
    timer -= DeltaTime();
    if (timer > 0) return;
    timer = Random().Range(minTime, maxTime);
    OnInterval();
}

}  // namespace brinvale
