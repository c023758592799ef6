#pragma once

#include <map>
#include <optional>

#include "Platform/Assets/AudioMixer.h"

namespace Tamberlis::inline Audio {

/// What a sound is routed to. Each of Bgm, Se and Voice is followed by ten numbered groups.
enum class ChannelGroup {
    // clang-format off
    Default = 0, Master = 0,
    Bgm = 256, Bgm0, Bgm1, Bgm2, Bgm3, Bgm4, Bgm5, Bgm6, Bgm7, Bgm8, Bgm9,
    Se = 512, Se0, Se1, Se2, Se3, Se4, Se5, Se6, Se7, Se8, Se9,
    Voice = 768, Voice0, Voice1, Voice2, Voice3, Voice4, Voice5, Voice6, Voice7, Voice8, Voice9,
    // clang-format on
};

/// The group of exactly that name, if there is one.
std::optional<ChannelGroup> ParseChannelGroup(std::string_view name);

/// The mixer group of each channel group, matched by name.
class ChannelGroupMap {
public:
    /// Routes nothing.
    ChannelGroupMap() = default;

    /// Raises KeyNotFound when no group is named "Master" or "Default".
    explicit ChannelGroupMap(const AudioMixer& mixer);

    /// The default group for one that the mixer lacks.
    Ref<AudioMixerGroup> GetMixerGroup(ChannelGroup group) const;

private:
    std::map<ChannelGroup, Ref<AudioMixerGroup>> groupMap;
    Ref<AudioMixerGroup> defaultGroup;
};

} // namespace Tamberlis::inline Audio
