/*
 * Repeats a clip as one-shots for as long as the item has a clip and a source.
 */
#include "foundations/sound/sound_item.h"

#include "engine/audio/audio_source.h"

namespace brinvale {

Routine GapLoop(SoundItem item, float overlap) {
    while (item.gameSound && item.source) {
        co_await Seconds(item.gameSound->length - overlap);
        if (item.source) item.source->PlayOnce(item.gameSound);
    }
}

}  // namespace brinvale
