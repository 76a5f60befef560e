#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace brinvale {

class Resources;

/// A sound, by the name of the WAV file it came from. The file is read again only to be decoded,
/// once, so that no clip is kept twice, encoded and decoded, nor at all while it is silent.
struct AudioClip {
    std::string name;
    /// In seconds.
    float length = 0;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// Empty, with a warning, when the resource is missing or is no WAV file.
AudioClipPtr LoadAudioClip(const Resources& resources, std::string_view name);

}  // namespace brinvale
