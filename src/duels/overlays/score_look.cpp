/*
 * Chooses a plate sprite and an outline colour by comparing two scores, for one side per call.
 */
#include "duels/overlays/score_look.h"

#include "engine/core/engine.h"
#include "engine/core/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundations/kit/theme.h"

namespace brinvale {

// For a score of 5 to 3, the leader's call (5, 3) gives the ahead plate and green, the other's (3,
// 5) the behind plate and red. Equal scores, 0 to 0 included, give the level plate and navy.
void PaintScore(Image& plate, Text& lettering, int own, int other) {
    const bool ahead = own > other;
    const bool behind = own < other;
    plate.SetSprite(plate.GetEngine().resources.GetSprite(ahead    ? "ui/score_ahead"
                                                          : behind ? "ui/score_behind"
                                                                   : "ui/score_level"));
    lettering.SetOutline(ahead ? theme::green.outline : behind ? theme::red.outline : theme::navy);
}

}  // namespace brinvale
