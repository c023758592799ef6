#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tamberlis::Pack {

inline constexpr int SampleRate = 24000;

/// The letters that name what a throat can sing through.
inline constexpr std::string_view MouthShapes = "aeioum";

using Samples = std::vector<float>;

struct Note {
    /// The pitches passed through at even intervals; one for a steady note.
    std::vector<double> Hertz;
    double Seconds = 0;
    std::string Shapes;

    auto operator<=>(const Note&) const = default;
};

/// Plays one note from silence to silence, which may take longer than the note.
using Instrument = Samples (*)(const Note& note);

/// The instrument of that name in a score, or null.
Instrument FindInstrument(std::string_view name);

/// Scales the samples so that the loudest is at `peak`.
void Normalize(Samples& samples, float peak);

} // namespace Tamberlis::Pack
