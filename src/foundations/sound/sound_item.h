#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/handle.h"
#include "engine/time/routine.h"
#include "foundations/sound/sfx_keys.h"

namespace brinvale {

class AudioSource;

/// A sound effect and the source that plays it.
struct SoundItem {
    SfxKeys soundKey{};
    AudioClipPtr gameSound;
    float volume = 0;
    Handle<AudioSource> source;
};

/// Plays the item once a period (its length less `overlap` seconds), first after one period.
Routine GapLoop(SoundItem item, float overlap);

}  // namespace brinvale
