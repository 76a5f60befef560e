#pragma once

#include "engine/core/component.h"

#include <deque>
#include <string>
#include <string_view>

namespace brinvale {

/// A volume control that sources, and other groups, play through.
class AudioMixerGroup : public Tracked {
public:
    AudioMixerGroup(std::string parameter, const AudioMixerGroup* parent)
        : parameter(std::move(parameter)), parent(parent) {}

    /// The factor on the amplitude, its parents' included.
    float Gain() const { return parent ? gain * parent->Gain() : gain; }

private:
    friend class AudioMixer;

    std::string parameter;
    const AudioMixerGroup* parent;
    float gain = 1;
};

/// Groups whose volumes are set by parameter name, in decibels.
class AudioMixer : public Component {
public:
    /// At this volume and below, a group is silent.
    static constexpr float muted = -80;

    const AudioMixerGroup& AddGroup(std::string parameter, const AudioMixerGroup* parent = nullptr);
    void SetVolume(std::string_view parameter, float decibels);

private:
    std::deque<AudioMixerGroup> groups;
};

}  // namespace brinvale
