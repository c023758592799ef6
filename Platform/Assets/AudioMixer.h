#pragma once

#include "Platform/Assets/Asset.h"

namespace Tamberlis {

/// A route for sounds, which scales their volume.
struct AudioMixerGroup {
    std::string Name;
    float Volume = 1;

    /// Reads a line such as "Bgm 0.5"; none when it has another form.
    static Ref<AudioMixerGroup> Parse(const std::string& line);
};

/// The mixer groups, stored a line each.
class AudioMixer final : public Asset {
public:
    static constexpr std::string_view Kind = "mixer";

    static Ref<AudioMixer> Decode(const AssetData& data);

    std::vector<Ref<AudioMixerGroup>> Groups;
};

} // namespace Tamberlis
