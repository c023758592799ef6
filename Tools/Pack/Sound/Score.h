#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "Tools/Pack/Sound/Instruments.h"

namespace Tamberlis::Pack {

/// A note and the second of its track at which it starts.
struct Cue {
    double Start = 0;
    Note Played;
};

struct Track {
    Instrument Play = nullptr;
    float Volume = 1;
    std::vector<Cue> Cues;
    double Seconds = 0;
};

/// A sound as Content/Sounds/README.md describes it.
struct Score {
    bool Loops = false;
    float Room = 0;
    float Peak = 0.6f;
    std::vector<Track> Tracks;

    /// Reads a score; a mistake raises a SourceError that names `file`.
    static Score Parse(std::string_view text, const std::filesystem::path& file);

    /// The length of the longest track.
    double Seconds() const;
};

} // namespace Tamberlis::Pack
