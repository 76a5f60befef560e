/*
 * Builds the persistent sound object, or hands back the living one. The mixer and its groups come
 * first, because the effect sources, the manager and the two loops take references to them. Music
 * and ambience each get a child object with its own source, which starts its loop shortly after a
 * scene other than the first has loaded.
 */
#include "foundations/sound/sound_player.h"

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "foundations/data/scene_names.h"
#include "foundations/sound/audiosource_manager.h"
#include "foundations/sound/sound_manager.h"

namespace brinvale {
namespace {

constexpr float musicVolume = 0.45f;
constexpr float ambienceVolume = 0.6f;

float VolumeOf(SfxKeys key) {
    switch (key) {
        // No other sound has this volume, so stopping the loop never cuts the float's splash.
        case SfxKeys::sfx_005_02_throw_in_loop: return 0.55f;
        // Heard all the time, or many at once.
        case SfxKeys::sfx_001_button_press:
        case SfxKeys::sfx_008_reel_in:
        case SfxKeys::sfx_017_receive:
        case SfxKeys::sfx_019_line_tension: return 0.6f;
        default: return 0.8f;
    }
}

std::vector<SoundItem> LoadEffects(const Resources& resources) {
    std::vector<SoundItem> items;
    for (const std::string_view name : NamesOf<SfxKeys>()) {
        // The size before the push is the index of this name, so the keys must count up from zero
        // without gaps, in the order of NamesOf.
        const auto key = static_cast<SfxKeys>(items.size());
        items.push_back(
            {key, LoadAudioClip(resources, fmt::format("sounds/{}", name)), VolumeOf(key)});
    }
    return items;
}

/// Silent in the first scene: until the player's settings have come, the loop may be unwanted.
void AddLoop(SceneObject& player, std::string name, AudioSource::Config config) {
    Engine& engine = player.GetEngine();
    const AudioClipPtr clip = LoadAudioClip(engine.resources, "sounds/" + name);
    auto& source = player.AddChild(name).Add<AudioSource>(config);
    engine.scenes.onLoaded.Add(source, [&source, clip](const std::string& scene, LoadMode) {
        if (scene == firstSceneName) return;
        // The new scene applies the settings as it starts.
        source.CallAfter(0.1f, [&source, clip] {
            // Later scene loads come here too; a loop that is already playing runs on across the
            // change instead of starting over.
            if (!source.IsPlaying()) source.PlayLoop(clip);
        });
    });
}

void Build(SceneObject& player) {
    auto& mixer = player.Add<AudioMixer>();
    const auto& music = mixer.AddGroup(mixer_volumes::music);
    const auto& effects = mixer.AddGroup(mixer_volumes::effects);
    // Two groups give the ambience two parameters, so the end of a pop-up's ramp cannot undo the
    // player's mute.
    const auto& ambience = mixer.AddGroup(mixer_volumes::ambienceLevel,
                                          &mixer.AddGroup(mixer_volumes::ambienceSwitch));

    auto& sources =
        player.Add<AudiosourceManager>({effects, LoadEffects(player.GetEngine().resources)});
    player.Add<SoundManager>({.sourceManager = sources, .master = mixer});
    AddLoop(player, "music", {.volume = musicVolume, .output = music});
    AddLoop(player, "ambience", {.volume = ambienceVolume, .output = ambience});
}

}  // namespace

SoundManager& BuildSoundPlayer(SceneObject& scene) {
    // The manager of a second object would destroy that object in OnCreate, and the caller would
    // be left with a reference to a doomed component.
    if (SoundManager::Instance && !SoundManager::Instance->Object().IsDoomed()) {
        return *SoundManager::Instance;
    }
    return scene.Build("SoundManager", Build).Get<SoundManager>();
}

}  // namespace brinvale
