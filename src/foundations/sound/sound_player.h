#pragma once

namespace brinvale {

class SceneObject;
class SoundManager;

/// Adds the persistent sound object to the first scene: the mixer, every effect, the music and the
/// ambience. After a restart it returns the one that is already there.
SoundManager& BuildSoundPlayer(SceneObject& scene);

}  // namespace brinvale
