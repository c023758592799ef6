/*
 * Turns mixer group names into ChannelGroup values and builds from them the lookup that routes
 * sounds, falling back to the default group.
 */
#include "Scripts/Core/Audio/ChannelGroup.h"

#include "Scripts/Core/Extensions/DictionaryEx.h"

namespace Tamberlis::inline Audio {

std::optional<ChannelGroup> ParseChannelGroup(std::string_view name) {
    using enum ChannelGroup;
    if (name == "Default" || name == "Master") return Default;
    for (const auto& [family, first] :
         {std::pair<std::string, ChannelGroup>{"Bgm", Bgm}, {"Se", Se}, {"Voice", Voice}}) {
        if (name == family) return first;
        for (int number = 0; number < 10; ++number) {
            // "Se3" gives 512 + 1 + 3 = 516, which is Se3; "Se10" and "Se03" match nothing.
            if (name == family + std::to_string(number)) return ChannelGroup(static_cast<int>(first) + 1 + number);
        }
    }
    return std::nullopt;
}

ChannelGroupMap::ChannelGroupMap(const AudioMixer& mixer) {
    for (const Ref<AudioMixerGroup>& group : mixer.Groups) {
        // "Master" and "Default" share the key 0, so the later of them in the mixer wins.
        if (const auto channel = ParseChannelGroup(group->Name)) groupMap[*channel] = group;
    }
    defaultGroup = GetMixerGroup(ChannelGroup::Default);
    // The fallback is itself still null at this point, so a missing default group shows up as
    // null.
    if (!defaultGroup) throw KeyNotFound("Master");
}

Ref<AudioMixerGroup> ChannelGroupMap::GetMixerGroup(ChannelGroup group) const {
    return DictionaryEx::GetValueOrDefault(groupMap, group, defaultGroup);
}

} // namespace Tamberlis::inline Audio
