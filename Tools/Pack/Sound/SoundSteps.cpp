/*
 * Turns sound sources into resources: a score is parsed, synthesized and encoded as a clip, and a
 * mixer list is checked line by line.
 */
#include "Tools/Pack/Sound/SoundSteps.h"

#include <sstream>

#include "Platform/Assets/AudioClip.h"
#include "Platform/Assets/AudioMixer.h"
#include "Tools/Pack/Sound/Synthesizer.h"

namespace Tamberlis::Pack {

Bytes RenderScore(std::string_view text, const std::filesystem::path& file) {
    return AudioClip(SampleRate, Synthesize(Score::Parse(text, file))).Encode();
}

void PackSound(Job& job) {
    job.WriteBundle("res/sounds/" + job.Name() + ".wav", AudioClip::Kind,
                    RenderScore(job.Text(), job.Locate(job.Source())));
}

void PackMixer(Job& job) {
    std::istringstream lines(job.Text());
    std::string groups, line;
    // Counts skipped lines as well, so that a reported number matches the source.
    for (int number = 1; std::getline(lines, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        if (!AudioMixerGroup::Parse(line)) job.Fail(number, "a group is a name and a volume from 0 to 1");
        // Parse only checks the line; what is packed is its text, without comments and empty
        // lines.
        groups += line + '\n';
    }
    job.WriteBuiltIn(job.Name(), AudioMixer::Kind, AsBytes(groups));
}

} // namespace Tamberlis::Pack
