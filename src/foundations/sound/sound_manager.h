#pragma once

#include "engine/core/component.h"
#include "foundations/sound/sfx_keys.h"

namespace brinvale {

class AudioMixer;
class AudiosourceManager;

/// The mixer's parameters.
namespace mixer_volumes {
inline constexpr char music[] = "MusicVolume";
inline constexpr char effects[] = "SfxVolume";
/// Switches the ambience together with the effects.
inline constexpr char ambienceSwitch[] = "AmbienceSfxVolume";
/// Lowers the ambience behind a pop-up.
inline constexpr char ambienceLevel[] = "AmbientVolume";
}  // namespace mixer_volumes

/// The game's one sound player. The first lives for the whole run; later copies destroy themselves.
class SoundManager : public Component {
public:
    struct Config {
        AudiosourceManager& sourceManager;
        AudioMixer& master;
    };
    explicit SoundManager(Config config) : config(config) {}

    /// Global, since `PlaySfx` and the kit's sound components play from any layer, unhanded.
    static inline Handle<SoundManager> Instance;

    void PlaySound(SfxKeys soundKey);
    void PlaySoundLooped(SfxKeys soundKey);
    /// Repeats the sound, each play starting `gapDelay` seconds before the last ends.
    void PlaySoundLooped(SfxKeys soundKey, float gapDelay);
    void StopSoundLooped(SfxKeys soundKey);

    void OnPopUpOpened();
    void OnPopUpClosed();
    void ToggleMusicVolume(bool enable);
    void ToggleSfxVolume(bool enable);
    void DestroyOnReload();

    const AudiosourceManager& Sources() const { return config.sourceManager; }

private:
    void OnCreate() override;
    Routine RampAmbience(float from, float to);

    Config config;
};

/// Plays an effect once, if there is a sound player.
void PlaySfx(SfxKeys key);

}  // namespace brinvale
