#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace brinvale {

class Resources;

/// A sound, as the WAV file it came from.
struct AudioClip {
    std::string name;
    std::string wav;
    /// In seconds.
    float length = 0;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// Empty, with a warning, when the resource is missing or is no WAV file.
AudioClipPtr LoadAudioClip(const Resources& resources, std::string_view name);

}  // namespace brinvale
