#pragma once

#include "Tools/Pack/Job.h"

namespace Tamberlis::Pack {

/// "Sounds/ui/tap.score" becomes the clip "res/sounds/ui/tap.wav".
void PackSound(Job& job);

/// A list of mixer groups, each a line of name and volume, becomes a built-in resource.
void PackMixer(Job& job);

/// The sound of a score as a WAV file.
Bytes RenderScore(std::string_view text, const std::filesystem::path& file);

} // namespace Tamberlis::Pack
