/*
 * Reads a mixer from text, one group per line, and refuses the whole asset if one line has another
 * form.
 */
#include "Platform/Assets/AudioMixer.h"

#include <sstream>

namespace Tamberlis {

Ref<AudioMixerGroup> AudioMixerGroup::Parse(const std::string& line) {
    auto group = New<AudioMixerGroup>();
    std::istringstream words(line);
    std::string more;
    // The third read has to fail: "Bgm 0.5" passes, while "Bgm" and "Bgm 0.5 x" do not.
    const bool twoWords = words >> group->Name >> group->Volume && !(words >> more);
    return twoWords && group->Volume >= 0 && group->Volume <= 1 ? group : nullptr;
}

Ref<AudioMixer> AudioMixer::Decode(const AssetData& data) {
    auto mixer = New<AudioMixer>();
    std::istringstream lines(AsText(data.Content));
    for (std::string line; std::getline(lines, line);) {
        mixer->Groups.push_back(AudioMixerGroup::Parse(line));
        // An empty line between groups also ends here; a line break after the last group does not,
        // as getline yields no further line.
        if (!mixer->Groups.back()) throw InvalidData("not a mixer group: " + line);
    }
    return mixer;
}

} // namespace Tamberlis
